#pragma once
// A 2D physics body. Colliders on this object (or on its children) move with
// it; the scene's physics world steps it on the fixed step and writes its
// position and rotation back to the object. Velocities are in world units
// per second (screen pixels on a canvas).
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wumbly {

enum class BodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public ComponentOf<Rigidbody2D> {
 public:
  BodyType2D bodyType = BodyType2D::Dynamic;
  float mass = 1;  // kilograms, whatever the colliders' sizes
  float linearDrag = 0;
  float angularDrag = 0.05f;
  float gravityScale = 1;
  bool fixedRotation = false;
  // Continuous collision against every other body, not only static ones,
  // and sub-stepped so a fast body stops at the first wall it meets.
  bool bullet = false;

  Vec2 velocity() const { return velocity_; }
  // A moving body moves what is drawn: an idle frame loop must keep stepping.
  bool animating() const override {
    return bodyType == BodyType2D::Dynamic && (velocity_.x != 0 || velocity_.y != 0);
  }
  void setVelocity(Vec2 v) {
    velocity_ = v;
    velocitySet_ = true;
  }
  float angularVelocity() const { return angularVelocity_; }  // degrees per second
  void setAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    angularVelocitySet_ = true;
  }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  Vec2 velocity_{};
  float angularVelocity_ = 0;
  bool velocitySet_ = false;
  bool angularVelocitySet_ = false;
};

}  // namespace wumbly
