#pragma once
// The wobble of a wrongly pressed quiz target: five linear swings about the
// main camera's forward axis (to -7 degrees in 0.1 s, then +14, -14, +14, -14
// degrees relative, 0.2 s each), then the target snaps upright. 0.9 s in all.
//
// The swings run as one value tween keyed "RotateError" + the target's name,
// so a second wrong press on a target still wobbling replaces the running
// chain where it stands: the new chain starts from the tilted angle and only
// it sets the target upright at the end.
#include <string>

namespace wumbly {

class SceneObject;
class Tweens;

class ErrorWobble {
 public:
  static constexpr int kFirstAngle = -7;
  static constexpr int kSwings = 5;
  static constexpr double kFirstSwingSeconds = 0.1;
  static constexpr double kSwingSeconds = 0.2;

  // One swing of `angle` degrees from the target's current rotation; its
  // finish starts the next until `count` swings are done. A wrong press
  // starts it with (target, true, kFirstAngle, 0).
  static void animationError(Tweens& tweens, SceneObject& gobj, bool firstTime, int angle, int count);
  static std::string tweenKey(const SceneObject& gobj);
};

}  // namespace wumbly
