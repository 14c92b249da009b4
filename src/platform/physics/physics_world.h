#pragma once
// The 2D physics world of one scene, on Box2D. Colliders, bodies and target
// joints join it while they are enabled; the engine steps it after every
// fixed update (so a time scale of 0 halts it), and it tells components of
// both objects when a collider enters a trigger.
//
// World units are the scene's (screen pixels on a canvas); the metre scale
// Box2D is tuned for stays inside this adapter. Each step, before Box2D runs,
// the world catches up with what code changed: a body moved by code is
// carried there, a collider whose transform, size, offset, radius or trigger
// flag changed is rebuilt. Colliders without a body on their object or an
// ancestor are static.
#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace wumbly {

class Engine;
class Component;
class Collider;
class Rigidbody2D;
class TargetJoint2D;

class PhysicsWorld {
 public:
  // Box2D likes bodies of 0.1 to 10 metres; a ball of 30 to 300 pixels is that.
  static constexpr float kPixelsPerMetre = 100;

  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // World units per second squared. Screens have no "down" a child would
  // expect, so there is none unless a scene asks for it.
  Vec2 gravity{0, 0};

  void add(Collider& c);
  void remove(Collider& c);
  void add(Rigidbody2D& b);
  void remove(Rigidbody2D& b);
  void add(TargetJoint2D& j);
  void remove(TargetJoint2D& j);
  // Joins whichever of the three kinds `c` is.
  void add(Component& c);

  void step(double dt);

  // Every member, in the order they joined; a scene change hands the
  // survivors (objects kept across loads) to the next scene's world.
  std::vector<Component*> members() const;
  int bodyCount() const;

 private:
  struct Impl;
  static void deliverTrigger(Component& to, Collider& other);
  std::unique_ptr<Impl> impl_;
};

}  // namespace wumbly
