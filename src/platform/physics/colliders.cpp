#include "platform/physics/colliders.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/physics/physics_world.h"

namespace wumbly {

void Collider::onEnable() {
  engine().physics().add(*this);
}

void Collider::onDisable() {
  if (PhysicsWorld* w = engine().physicsIfAny()) w->remove(*this);
}

Rect BoxCollider::bounds() const {
  const Affine2 m = object().worldMatrix();
  const Vec2 h = size * 0.5f;
  const Vec2 c[4] = {m.apply(offset + Vec2{-h.x, -h.y}), m.apply(offset + Vec2{h.x, -h.y}),
                     m.apply(offset + Vec2{-h.x, h.y}), m.apply(offset + Vec2{h.x, h.y})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& v : c) {
    x0 = std::min(x0, v.x);
    x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y);
    y1 = std::max(y1, v.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect CircleCollider::bounds() const {
  const Affine2 m = object().worldMatrix();
  const Vec2 c = m.apply(offset);
  const Vec3 s = object().lossyScale();
  const float r = radius * std::max(std::fabs(s.x), std::fabs(s.y));
  return {c.x - r, c.y - r, 2 * r, 2 * r};
}

}  // namespace wumbly
