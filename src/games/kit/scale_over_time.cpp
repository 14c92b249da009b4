#include "games/kit/scale_over_time.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/scene_object.h"

namespace wumbly {

namespace {

Vec3 lerp3(Vec3 a, Vec3 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

}  // namespace

Routine ScaleOverTime(const Clock& clock, Weak<SceneObject> obj, float time, Vec3 destinationScale,
                      bool active, ScaleOverTimeStyle style) {
  // Two passes at most: the growth (when `active`), then the shrink that ends
  // in switching the object off. One routine, so a pass never starts another
  // routine under the same name from inside itself.
  for (bool growing = active;; growing = false) {
    SceneObject* o = obj.get();
    if (!o) co_return;
    const Vec3 fromScale = o->localScale();
    const Vec3 fromPosition = o->localPosition();
    const Vec3 toScale = growing || !active ? destinationScale : Vec3{0, 0, 0};
    const float duration = growing || !active ? time : style.shrinkSeconds;
    double elapsed = 0;
    bool firstStep = true;
    while (firstStep || elapsed <= duration) {
      firstStep = false;
      o = obj.get();
      if (!o) co_return;
      const float t = duration > 0 ? std::clamp(float(elapsed / duration), 0.f, 1.f) : 1.f;
      o->setLocalScale(lerp3(fromScale, toScale, t));
      if (style.glideToOrigin) o->setLocalPosition(lerp3(fromPosition, {0, 0, 0}, t));
      elapsed += clock.deltaTime;
      co_await nextFrame();
    }
    if (growing) {
      if (style.hold > 0) co_await wait(style.hold);
      continue;
    }
    if (SceneObject* done = obj.get()) done->setActive(false);
    co_return;
  }
}

}  // namespace wumbly
