/*
 * Enters the body into the physics world on enable and takes it out on disable.
 */
#include "platform/physics/rigidbody2d.h"

#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"

namespace wumbly {

void Rigidbody2D::onEnable() {
  engine().physics().add(*this);
}

void Rigidbody2D::onDisable() {
  if (PhysicsWorld* w = engine().physicsIfAny()) w->remove(*this);
}

}  // namespace wumbly
