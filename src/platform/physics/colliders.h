#pragma once
// 2D colliders. Their bounds come from the transform alone, so hit tests work
// without a physics world; the physics adapter gives them bodies.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wumbly {

class Collider : public Component {
 public:
  Vec2 offset{};
  bool isTrigger = false;
  // World-space axis-aligned bounds.
  virtual Rect bounds() const = 0;
  bool overlapPoint(Vec2 world) const { return bounds().contains(world); }

 protected:
  // An enabled collider is part of its scene's physics world.
  void onEnable() override;
  void onDisable() override;
};

class BoxCollider : public Collider {
 public:
  std::unique_ptr<Component> clone() const override { return std::make_unique<BoxCollider>(*this); }
  Vec2 size{1, 1};
  Rect bounds() const override;
};

class CircleCollider : public Collider {
 public:
  std::unique_ptr<Component> clone() const override { return std::make_unique<CircleCollider>(*this); }
  float radius = 0.5f;
  Rect bounds() const override;
};

}  // namespace wumbly
