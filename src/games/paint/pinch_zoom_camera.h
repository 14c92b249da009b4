#pragma once
// Zooms the main camera with two fingers and pans it with one, each frame.
// One finger moves the camera against the finger's movement, scaled by the
// frame step, within the pan limits; two fingers moving apart zoom in (the
// orthographic size, or the field of view, shrinks by the change in their
// distance times the zoom speed, within its limits). Any other number of
// fingers does nothing.
//
// A painting scene needs its one finger for paint: there `panEnabled` is off
// and `pinchPans` on, so the two fingers of a pinch also carry the view along,
// keeping the point between them under them. The mouse wheel zooms about the
// pointer on a desktop.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wumbly {

class Camera;
class PaintingCanvas;

class PinchZoomCamera : public ComponentOf<PinchZoomCamera> {
 public:
  float perspectiveZoomSpeed = 0.5f;
  float orthoZoomSpeed = 0.5f;
  float minOrthoZoom = 10, maxOrthoZoom = 100;
  float minPerpectiveZoom = 10, maxPerpectiveZoom = 100;
  bool panEnabled = true;
  bool zoomEnabled = true;
  Vec2 panLimitMin{0, 0}, panLimitMax{0, 0};
  // Two fingers pan as well as zoom (see above).
  bool pinchPans = false;
  // With a canvas, two fingers zoom only once the canvas has taken them for
  // a gesture: a lift and the next press in one frame are two strokes.
  const PaintingCanvas* canvas = nullptr;
  // Each wheel notch scales the view by this much.
  float wheelZoomStep = 0.85f;

  Camera* camera() const { return cam; }

 protected:
  void awake() override;
  void update() override;

 private:
  void zoomBy(float change, float speed);
  void keepUnder(Vec2 screenBefore, Vec3 world);
  void clampPosition();

  Camera* cam = nullptr;
};

}  // namespace wumbly
