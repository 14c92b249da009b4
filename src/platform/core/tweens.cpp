/*
 * Moves values over time: each tween holds a start time, a duration and a step callback, and
 * advance() turns the elapsed time into an eased fraction for that callback. The public starters
 * wrap their interpolation in a step and pass it to add(), which appends to one shared list.
 * Cancelling only marks an entry dead; advance() erases marked entries after its loop, so
 * callbacks may start or cancel tweens during the walk.
 */
#include "platform/core/tweens.h"

#include <algorithm>
#include <numbers>

#include "platform/core/scene_object.h"

namespace wumbly {

float applyEase(Ease e, float t) {
  // At t = 0.5 EaseIn gives about 0.29, EaseOut about 0.71 and EaseOutQuad 0.75. Clamping first
  // keeps input outside 0..1 from overshooting the end values.
  t = std::clamp(t, 0.f, 1.f);
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::EaseIn:
      return 1.f - std::cos(t * std::numbers::pi_v<float> / 2);
    case Ease::EaseOut:
      return std::sin(t * std::numbers::pi_v<float> / 2);
    case Ease::EaseOutQuad:
      return 1.f - (1.f - t) * (1.f - t);
  }
  return t;
}

void Tweens::add(SceneObject& owner, Duration d, TweenOptions opt, std::function<void(float)> step) {
  // Must come before the push below, or cancel() would mark the new tween too. Tweens without a
  // key skip this and can run side by side on one owner.
  if (!opt.key.empty()) cancel(owner, opt.key);
  auto t = std::make_unique<Tween>();
  t->owner = owner.weak();
  t->ownerId = &owner;
  t->key = std::move(opt.key);
  t->duration = d;
  t->start = d.realtime ? clock_.unscaledTime : clock_.time;
  t->ease = opt.ease;
  t->step = std::move(step);
  t->onComplete = std::move(opt.onComplete);
  tweens_.push_back(std::move(t));
}

void Tweens::value(SceneObject& owner, float from, float to, Duration d, std::function<void(float)> onUpdate,
                   TweenOptions opt) {
  add(owner, d, std::move(opt), [=, f = std::move(onUpdate)](float k) { f(from + (to - from) * k); });
}

void Tweens::color(SceneObject& owner, Color from, Color to, Duration d, std::function<void(Color)> onUpdate,
                   TweenOptions opt) {
  add(owner, d, std::move(opt), [=, f = std::move(onUpdate)](float k) { f(Color::lerp(from, to, k)); });
}

namespace {
// The object is alive whenever a step runs: tweens of destroyed objects are dropped first.
std::function<void(float)> rectStep(SceneObject& o, float from, float to, bool x) {
  Weak<SceneObject> w = o.weak();
  return [=](float k) {
    if (auto* obj = w.get())
      (x ? obj->rect().anchoredPosition.x : obj->rect().anchoredPosition.y) = from + (to - from) * k;
  };
}
std::function<void(float)> scaleStep(SceneObject& o, float from, float to, bool x) {
  Weak<SceneObject> w = o.weak();
  return [=](float k) {
    if (auto* obj = w.get()) {
      // Read afresh at each step, so an x and a y tween on one object keep each other's axis.
      Vec3 s = obj->localScale();
      (x ? s.x : s.y) = from + (to - from) * k;
      obj->setLocalScale(s);
    }
  };
}
}  // namespace

void Tweens::anchoredX(SceneObject& rect, float to, Duration d, TweenOptions opt, const float* from) {
  add(rect, d, std::move(opt), rectStep(rect, from ? *from : rect.rect().anchoredPosition.x, to, true));
}
void Tweens::anchoredY(SceneObject& rect, float to, Duration d, TweenOptions opt, const float* from) {
  add(rect, d, std::move(opt), rectStep(rect, from ? *from : rect.rect().anchoredPosition.y, to, false));
}
void Tweens::scaleX(SceneObject& obj, float to, Duration d, TweenOptions opt, const float* from) {
  add(obj, d, std::move(opt), scaleStep(obj, from ? *from : obj.localScale().x, to, true));
}
void Tweens::scaleY(SceneObject& obj, float to, Duration d, TweenOptions opt, const float* from) {
  add(obj, d, std::move(opt), scaleStep(obj, from ? *from : obj.localScale().y, to, false));
}

bool Tweens::running(const SceneObject& owner, const std::string& key) const {
  // The owner check hides tweens of a destroyed object before advance() drops them, even if a new
  // object sits at the same address.
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](auto& t) { return !t->dead && t->ownerId == &owner && t->key == key && t->owner; });
}

void Tweens::cancel(const SceneObject& owner, const std::string& key) {
  for (auto& t : tweens_)
    if (t->ownerId == &owner && t->key == key) t->dead = true;
}

void Tweens::cancelAll(const SceneObject& owner) {
  for (auto& t : tweens_)
    if (t->ownerId == &owner) t->dead = true;
}

void Tweens::advance() {
  // Steps may start new tweens (a finish step chaining the next one); those
  // begin with the next frame.
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Stays valid if a step grows the vector, as each Tween is held by its own unique_ptr.
    Tween* t = tweens_[i].get();
    if (t->dead) continue;
    if (!t->owner) {
      t->dead = true;
      continue;
    }
    const double now = t->duration.realtime ? clock_.unscaledTime : clock_.time;
    // A zero or negative duration finishes on its first advance and avoids the division; otherwise
    // start 2, duration 0.5 and now 2.25 give 0.5.
    const double frac = t->duration.seconds <= 0 ? 1.0 : (now - t->start) / t->duration.seconds;
    const bool done = frac >= 1.0 - 1e-7;
    t->step(applyEase(t->ease, float(done ? 1.0 : frac)));
    // A step may cancel its own tween, and then the finish callback does not run. Marking the
    // tween dead before that callback means running() no longer reports its key there.
    if (done && !t->dead) {
      t->dead = true;
      if (t->onComplete) t->onComplete();
    }
  }
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->dead; });
}

}  // namespace wumbly
