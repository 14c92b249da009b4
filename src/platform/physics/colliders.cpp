/*
 * Works out world bounds for boxes and circles from the object's transform, and enters or leaves
 * the physics world as a collider is enabled or disabled.
 */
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
  const Vec2 h = size * 0.5f;
  return object().worldMatrix().boundsOf(offset - h, offset + h);
}

Rect CircleCollider::bounds() const {
  const Affine2 m = object().worldMatrix();
  const Vec2 c = m.apply(offset);
  const Vec3 s = object().lossyScale();
  // The larger axis scale counts: radius 0.5 at scale (2, 3) gives r = 1.5.
  const float r = radius * std::max(std::fabs(s.x), std::fabs(s.y));
  return {c.x - r, c.y - r, 2 * r, 2 * r};
}

}  // namespace wumbly
