#pragma once
// The camera that shows world-space objects (sprites, lines, particles).
// Orthographic: orthographicSize is half the visible height in world units.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wumbly {

class Camera : public ComponentOf<Camera> {
 public:
  float orthographicSize = 5;
  float fieldOfView = 60;
  bool orthographic = true;
  Color background = Color::rgb255(120, 200, 255);

  float aspect() const;
  // Screen pixels (origin lower-left) <-> world units.
  Vec3 screenToWorld(Vec2 screen) const;
  Vec2 worldToScreen(Vec3 world) const;
  float pixelsPerUnit() const;
  // The camera's forward axis: into the screen.
  Vec3 forward() const { return {0, 0, 1}; }
  // The main camera is the first active camera.
  static Camera* main(Engine& engine);
};

}  // namespace wumbly
