#include "platform/render/canvas_viewport.h"

#include <cmath>

namespace wumbly {

CanvasViewport fitCanvas(int windowW, int windowH, int shapeW, int shapeH) {
  if (windowW <= 0 || windowH <= 0 || shapeW <= 0 || shapeH <= 0) return {};
  // Compare in integers so an exact fit (1280x720 in 1280x720) has no bar.
  CanvasViewport v;
  if (long(windowW) * shapeH <= long(windowH) * shapeW) {
    v.w = windowW;
    v.h = int(std::lround(double(windowW) * shapeH / shapeW));
  } else {
    v.h = windowH;
    v.w = int(std::lround(double(windowH) * shapeW / shapeH));
  }
  if (v.w < 1) v.w = 1;
  if (v.h < 1) v.h = 1;
  v.x = (windowW - v.w) / 2;
  v.y = (windowH - v.h) / 2;
  return v;
}

}  // namespace wumbly
