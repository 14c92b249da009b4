#pragma once
// The growing target of the quizzes: a frame-stepped linear scale (and, for
// the animals, a glide to the parent's origin) that ends the first frame its
// elapsed time has passed the duration, so the last scale applied is the one
// for the last elapsed time not above it. A growth then holds, shrinks to
// nothing and the object is switched off for the rest of the game.
#include "platform/core/math.h"
#include "platform/core/routine.h"
#include "platform/core/weak_ref.h"

namespace wumbly {

struct Clock;
class SceneObject;

struct ScaleOverTimeStyle {
  // Also move from the local position of the first step to the parent's origin.
  bool glideToOrigin = false;
  // After a growth (`active` true): how long it holds, and how long it takes to shrink to nothing.
  double hold = 1.5;
  float shrinkSeconds = 0.25f;
};

// `active` true: grow to `destinationScale` in `time`, then hold and shrink
// (with `active` false); false: scale in `time`, then switch the object off.
// The routine reads the frame step from `clock`, which outlives it.
Routine ScaleOverTime(const Clock& clock, Weak<SceneObject> obj, float time, Vec3 destinationScale,
                      bool active, ScaleOverTimeStyle style = {});

}  // namespace wumbly
