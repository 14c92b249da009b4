#pragma once
// Pulls the body on this object towards a target point with a spring, as a
// finger drags a ball: the body's centre goes to the target unless something
// solid is in the way. Disabling the component lets the body go.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wumbly {

class TargetJoint2D : public ComponentOf<TargetJoint2D> {
 public:
  float maxForce = 1000;  // newtons; the body's mass is in kilograms
  float frequency = 5;    // of the spring, in hertz
  float dampingRatio = 1;

  // World point; until one is set the body is held where it was when the joint took hold.
  Vec2 target() const { return target_; }
  void setTarget(Vec2 worldPoint) {
    target_ = worldPoint;
    hasTarget_ = true;
  }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  Vec2 target_{};
  bool hasTarget_ = false;
};

}  // namespace wumbly
