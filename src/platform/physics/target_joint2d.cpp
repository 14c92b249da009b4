/*
 * Enters the joint into the physics world on enable and takes it out on disable.
 */
#include "platform/physics/target_joint2d.h"

#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"

namespace wumbly {

void TargetJoint2D::onEnable() {
  engine().physics().add(*this);
}

void TargetJoint2D::onDisable() {
  if (PhysicsWorld* w = engine().physicsIfAny()) w->remove(*this);
}

}  // namespace wumbly
