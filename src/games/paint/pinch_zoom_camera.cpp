/*
 * Zooms the main camera by pinch or wheel and can pan it with one finger. Zooming reads the world
 * point under the fingers or pointer first, changes the zoom, then shifts the camera to bring that
 * point back, within the pan limits.
 */
#include "games/paint/pinch_zoom_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/input/input.h"
#include "platform/paint/painting_canvas.h"
#include "platform/render/camera.h"

namespace wumbly {

void PinchZoomCamera::awake() {
  cam = Camera::main(engine());
}

void PinchZoomCamera::clampPosition() {
  Vec3 p = cam->object().position();
  // The upper bound is raised to the lower one if needed, since std::clamp is undefined for
  // reversed bounds.
  p.x = std::clamp(p.x, panLimitMin.x, std::max(panLimitMin.x, panLimitMax.x));
  p.y = std::clamp(p.y, panLimitMin.y, std::max(panLimitMin.y, panLimitMax.y));
  cam->object().setPosition(p);
}

// A positive change widens the view, so fingers moving together zoom out.
void PinchZoomCamera::zoomBy(float change, float speed) {
  if (cam->orthographic)
    cam->orthographicSize = std::clamp(cam->orthographicSize + change * speed, minOrthoZoom, maxOrthoZoom);
  else
    cam->fieldOfView = std::clamp(cam->fieldOfView + change * speed, minPerpectiveZoom, maxPerpectiveZoom);
}

// Moves the camera so that `world` shows at the screen point `screen` again.
void PinchZoomCamera::keepUnder(Vec2 screen, Vec3 world) {
  // Must run after the zoom, while `world` must be read before it. At a pan limit the point may
  // slip away.
  const Vec3 now = cam->screenToWorld(screen);
  const Vec3 p = cam->object().position();
  cam->object().setPosition({p.x + world.x - now.x, p.y + world.y - now.y, p.z});
  clampPosition();
}

void PinchZoomCamera::update() {
  if (!cam || cam->object().destroyed()) cam = Camera::main(engine());
  if (!cam) return;
  const Input& in = input();
  if (panEnabled && in.touchCount() == 1) {
    const Vec2 d = in.touch(0).deltaPosition;
    const float dt = float(time().deltaTime);
    const Vec3 p = cam->object().position();
    cam->object().setPosition({p.x - d.x * dt, p.y - d.y * dt, p.z});
    clampPosition();
  } else if (zoomEnabled && in.touchCount() == 2 && (!canvas || canvas->gesture())) {
    const Touch& t0 = in.touch(0);
    const Touch& t1 = in.touch(1);
    const Vec2 before0 = t0.position - t0.deltaPosition, before1 = t1.position - t1.deltaPosition;
    // Fingers at 100 and 300 that moved by -10 and 10 were 180 apart and are now 200: the change
    // of -20 zooms in.
    const float previous = (before0 - before1).length();
    const float current = (t0.position - t1.position).length();
    const Vec2 midBefore = (before0 + before1) * 0.5f, mid = (t0.position + t1.position) * 0.5f;
    const Vec3 held = cam->screenToWorld(midBefore);
    zoomBy(previous - current, cam->orthographic ? orthoZoomSpeed : perspectiveZoomSpeed);
    if (pinchPans) keepUnder(mid, held);
  }
  if (zoomEnabled && in.mouseScroll() != 0 && in.touchCount() == 0) {
    const Vec2 at = in.mousePosition();
    const Vec3 held = cam->screenToWorld(at);
    // The wheel scales instead of adding, so scrolling back by the same amount restores the zoom
    // unless a limit was hit.
    const float k = std::pow(wheelZoomStep, in.mouseScroll());
    if (cam->orthographic)
      cam->orthographicSize = std::clamp(cam->orthographicSize * k, minOrthoZoom, maxOrthoZoom);
    else
      cam->fieldOfView = std::clamp(cam->fieldOfView * k, minPerpectiveZoom, maxPerpectiveZoom);
    keepUnder(at, held);
  }
}

}  // namespace wumbly
