/*
 * Converts between screen pixels and world units: the middle of the screen is the camera's
 * position, and both directions use the scale from pixelsPerUnit(). The camera's rotation plays no
 * part.
 */
#include "platform/render/camera.h"

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/ui/screen.h"

namespace wumbly {

float Camera::aspect() const {
  const Screen& s = const_cast<Camera*>(this)->screen();
  return s.height() ? float(s.width()) / float(s.height()) : 1.f;
}

float Camera::pixelsPerUnit() const {
  const Screen& s = const_cast<Camera*>(this)->screen();
  // A screen 720 pixels high with orthographicSize 5 shows 10 units, so 72 pixels each.
  return orthographicSize > 0 ? s.height() / (2 * orthographicSize) : 1.f;
}

Vec3 Camera::screenToWorld(Vec2 p) const {
  const Screen& s = const_cast<Camera*>(this)->screen();
  const Vec3 c = object().position();
  const float ppu = pixelsPerUnit();
  // At 72 pixels per unit, pixel 712 of a 1280 wide screen is one unit right of the camera.
  return {c.x + (p.x - s.width() / 2.f) / ppu, c.y + (p.y - s.height() / 2.f) / ppu, c.z};
}

Vec2 Camera::worldToScreen(Vec3 w) const {
  const Screen& s = const_cast<Camera*>(this)->screen();
  const Vec3 c = object().position();
  const float ppu = pixelsPerUnit();
  return {(w.x - c.x) * ppu + s.width() / 2.f, (w.y - c.y) * ppu + s.height() / 2.f};
}

Camera* Camera::main(Engine& engine) {
  return engine.findFirstActive<Camera>();
}

}  // namespace wumbly
