#pragma once
// Value tweens on the frame loop: a real number or a colour with a progress
// step, and a UI rectangle's anchored x/y or its x/y scale. A tween started
// with a key that is still running on the same object replaces that one; the
// replaced tween's finish step does not run.
//
// The games slide and lift their UI rectangles in real milliseconds
// (Duration::realMillis), so a rectangle finishes its move while the time
// scale is 0 (a rewarded video), whereas timed sequences wait in scaled
// seconds and stand still then. A scaled tween stands still too.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/math.h"
#include "platform/core/weak_ref.h"

namespace wumbly {

class SceneObject;

enum class Ease {
  Linear,
  EaseIn,       // sine in: starts slowly
  EaseOut,      // sine out: ends slowly
  EaseOutQuad,  // quadratic ease-out
};
float applyEase(Ease e, float t);

// Scaled seconds, or real (wall-clock) milliseconds.
struct Duration {
  double seconds = 0;
  bool realtime = false;
  static Duration scaled(double s) { return {s, false}; }
  static Duration realMillis(double ms) { return {ms / 1000.0, true}; }
};

struct TweenOptions {
  std::string key;  // empty: never replaces another tween
  Ease ease = Ease::Linear;
  std::function<void()> onComplete;
};

class Tweens {
 public:
  explicit Tweens(const Clock& clock) : clock_(clock) {}

  void value(SceneObject& owner, float from, float to, Duration d, std::function<void(float)> onUpdate,
             TweenOptions opt = {});
  void color(SceneObject& owner, Color from, Color to, Duration d, std::function<void(Color)> onUpdate,
             TweenOptions opt = {});
  // Rectangle tweens start from the current value, or from `from` when given.
  void anchoredX(SceneObject& rect, float to, Duration d, TweenOptions opt = {}, const float* from = nullptr);
  void anchoredY(SceneObject& rect, float to, Duration d, TweenOptions opt = {}, const float* from = nullptr);
  void scaleX(SceneObject& obj, float to, Duration d, TweenOptions opt = {}, const float* from = nullptr);
  void scaleY(SceneObject& obj, float to, Duration d, TweenOptions opt = {}, const float* from = nullptr);

  bool running(const SceneObject& owner, const std::string& key) const;
  void cancel(const SceneObject& owner, const std::string& key);
  void cancelAll(const SceneObject& owner);
  std::size_t count() const { return tweens_.size(); }

  // Frame phase: advance every tween, run progress and finish steps.
  void advance();

 private:
  struct Tween {
    Weak<SceneObject> owner;
    const SceneObject* ownerId;
    std::string key;
    Duration duration;
    double start;
    Ease ease;
    std::function<void(float)> step;  // receives the eased fraction 0..1
    std::function<void()> onComplete;
    bool dead = false;
  };
  void add(SceneObject& owner, Duration d, TweenOptions opt, std::function<void(float)> step);
  const Clock& clock_;
  std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace wumbly
