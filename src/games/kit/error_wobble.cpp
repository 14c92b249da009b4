#include "games/kit/error_wobble.h"

#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/core/tweens.h"

namespace wumbly {

namespace {

// The rotation as Euler angles report it: 0 up to 360.
float eulerZ(const SceneObject& o) {
  const float z = std::fmod(o.localRotation(), 360.f);
  return z < 0 ? z + 360.f : z;
}

}  // namespace

std::string ErrorWobble::tweenKey(const SceneObject& gobj) {
  return "RotateError" + gobj.name();
}

void ErrorWobble::animationError(Tweens& tweens, SceneObject& gobj, bool firstTime, int angle, int count) {
  const float z = eulerZ(gobj);
  Weak<SceneObject> target = gobj.weak();
  TweenOptions opt;
  opt.key = tweenKey(gobj);
  opt.ease = Ease::Linear;
  opt.onComplete = [&tweens, target, angle, count]() mutable {
    SceneObject* o = target.get();
    if (!o) return;
    ++count;
    if (count <= kSwings - 1)
      animationError(tweens, *o, false, angle <= 0 ? 14 : -14, count);
    else
      o->setLocalRotation(0);
  };
  tweens.value(
      gobj, z, z + float(angle), Duration::scaled(firstTime ? kFirstSwingSeconds : kSwingSeconds),
      [target](float degrees) {
        // Upright, then turned about the camera's forward axis, which on a
        // canvas is the rotation about z.
        if (SceneObject* o = target.get()) {
          o->setLocalRotation(0);
          o->setLocalRotation(degrees);
        }
      },
      std::move(opt));
}

}  // namespace wumbly
