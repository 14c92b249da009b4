/*
 * Tests touches in screen pixels and turns screen points into line points on the plane z = 0.
 */
#include "games/kit/touch_line.h"

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/physics/colliders.h"
#include "platform/render/camera.h"

namespace wumbly {

bool touchHits(const Collider& collider, Vec2 s) {
  // Matching switches off a joined pair's colliders, so this check keeps those pieces from being
  // hit again.
  if (!collider.isActiveAndEnabled()) return false;
  return collider.overlapPoint(s);
}

Vec3 worldPointOfScreen(Engine& e, Vec2 s) {
  Camera* cam = Camera::main(e);
  Vec3 w = cam ? cam->screenToWorld(s) : Vec3{s.x, s.y, 0};
  w.z = 0;
  return w;
}

Vec3 worldPointOf(const SceneObject& piece) {
  const Vec3 p = piece.position();
  return worldPointOfScreen(piece.engine(), {p.x, p.y});
}

}  // namespace wumbly
