/*
 * Moves a body to the single painting finger each frame, works out which path tiles it touches and
 * tells only the newly touched ones.
 */
#include "games/paint/path_tracer.h"

#include <algorithm>
#include <vector>

#include "games/paint/paint_path.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/input/input.h"
#include "platform/physics/colliders.h"
#include "platform/render/camera.h"
#include "platform/ui/event_system.h"

namespace wumbly {

void PathTracer::update() {
  Camera* cam = Camera::main(engine());
  const Input& in = input();
  auto* body = object().get<CircleCollider>();
  // Any other number of fingers, or hidden tiles, forgets the tiles, so the next touch enters them
  // afresh.
  if (!cam || !body || !tiles || !tiles->activeInHierarchy() || in.touchCount() != 1) {
    inside_.clear();
    return;
  }
  const Touch& t = in.touch(0);
  if (t.phase == TouchPhase::Began && engine().events().raycast(t.position)) return;
  const Vec3 at = cam->screenToWorld(t.position);
  object().setPosition({at.x, at.y, object().position().z});
  const Rect me = body->bounds();
  std::set<const SceneObject*> now;
  std::vector<PaintPath*> entered;
  for (SceneObject* tile : tiles->children()) {
    auto* area = tile->get<Collider>();
    auto* path = tile->get<PaintPath>();
    if (!area || !path || !tile->activeInHierarchy()) continue;
    const Rect r = area->bounds();
    // The circle against the tile's box: the nearest point of the box within the radius.
    const float nx = std::clamp(at.x, r.x, r.x + r.w), ny = std::clamp(at.y, r.y, r.y + r.h);
    const float dx = at.x - nx, dy = at.y - ny;
    // The bounds' width is the diameter: for a radius of 3, 6 * 6 / 4 gives 9, the radius squared.
    if (dx * dx + dy * dy > me.w * me.w / 4) continue;
    now.insert(tile);
    if (!inside_.count(tile)) entered.push_back(path);
  }
  // Stored before the tiles are told, and they are told after the loop, so their handlers run with
  // the new state in place.
  inside_ = std::move(now);
  for (PaintPath* p : entered) p->onTriggerEnter(*body);
}

}  // namespace wumbly
