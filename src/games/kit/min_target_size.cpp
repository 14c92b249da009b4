/*
 * Scales a target up to the kit's minimum on each update, from the screen pixels its shorter side
 * covers.
 */
#include "games/kit/min_target_size.h"

#include <algorithm>

#include "games/kit/target_size.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui.h"

namespace wumbly::kit {

float pixelsPerUnit(const SceneObject& o) {
  float perUnit = 1;
  // Starts at the parent: counting the target's own scale would make a grown target look big
  // enough and shrink back next frame.
  for (const SceneObject* p = o.parent(); p; p = p->parent()) {
    if (const Canvas* canvas = p->get<Canvas>()) return perUnit * canvas->scaleFactor();
    perUnit *= std::min(p->localScale().x, p->localScale().y);
  }
  return 0;
}

float growthToMinimum(const SceneObject& o, float units) {
  const float shown = units * pixelsPerUnit(o);
  // Zero here means no canvas or an empty rectangle, so the division below must not run.
  if (shown <= 0) return 1;
  const Screen& s = o.engine().screen();
  return std::max(1.f, minTargetPixels(s.width(), s.height()) / shown);
}

void MinTargetSize::fit() {
  SceneObject& o = object();
  const Vec2 size = o.rectSize();
  const float k = growthToMinimum(o, std::min(size.x, size.y) * share);
  if (o.localScale().x != k || o.localScale().y != k) o.setLocalScale({k, k, 1});
}

}  // namespace wumbly::kit
