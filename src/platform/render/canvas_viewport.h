#pragma once
// Where the canvas sits in a window: the largest rectangle of the canvas's
// shape that fits, centred, with bars on the other sides. The games see the
// canvas size in pixels as their screen size, so the layout never stretches.

namespace wumbly {

struct CanvasViewport {
  int x = 0, y = 0, w = 0, h = 0;  // window pixels, top-left origin
  friend bool operator==(const CanvasViewport&, const CanvasViewport&) = default;
};

// `shapeW` x `shapeH` only gives the aspect ratio. A degenerate window or
// shape gives an empty viewport.
CanvasViewport fitCanvas(int windowW, int windowH, int shapeW, int shapeH);

}  // namespace wumbly
