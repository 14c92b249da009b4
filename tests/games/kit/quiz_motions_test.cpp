// The quizzes' shared motions on the game clock: the growing target's end
// rule and its hold, shrink and switch-off; the glide to the parent's origin.
#include <gtest/gtest.h>

#include "games/kit/scale_over_time.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/runner/engine_runner.h"

namespace wumbly {
namespace {

// A component to own the routine, as a game does.
class Owner : public ComponentOf<Owner> {};

struct Grow : ::testing::Test {
  EngineRunner rt;
  SceneObject* target = nullptr;
  Owner* owner = nullptr;
  Grow() {
    rt.engine().scenes().add("S", [this](Engine& e) {
      SceneObject& parent = e.create("parent");
      target = &e.create("target", &parent);
      target->setLocalPosition({300, -120, 0});
      owner = &e.create("game").add<Owner>();
    });
    rt.start("S");
    rt.step();
  }
  void start(float time, Vec3 to, bool active, ScaleOverTimeStyle style = {}) {
    owner->startRoutine("ScaleOverTime",
                        ScaleOverTime(rt.engine().clock(), target->weak(), time, to, active, style));
  }
};

TEST_F(Grow, EndsAtTheLastStepNotAboveItsTime) {
  const struct {
    double dt;
    float reached;  // the scale of the last step whose elapsed time was not above 0.5 s
  } cases[] = {
      {0.05, 1.5f},   // a step lands on 0.5 s: the full 1.5
      {0.07, 1.49f},  // 0, 0.07 ... 0.49: stops just short
      {0.3, 1.3f},    // 0, 0.3: the next elapsed, 0.6, is past the end
  };
  for (const auto& c : cases) {
    target->setLocalScale({1, 1, 1});
    target->setActive(true);
    // Started as a press would start it: inside a frame of that step.
    rt.step(c.dt);
    start(0.5f, {1.5f, 1.5f, 1}, false);
    float last = 0;
    for (int i = 0; i < 40 && target->activeSelf(); ++i) {
      last = target->localScale().x;
      rt.step(c.dt);
    }
    EXPECT_NEAR(last, c.reached, 1e-4) << c.dt;
    EXPECT_FALSE(target->activeSelf()) << "a scale with active false ends by switching the object off";
  }
}

TEST_F(Grow, AGrowthHoldsThenShrinksToNothingAndSwitchesOff) {
  start(0.5f, {1.5f, 1.5f, 1}, true);
  const double t0 = rt.engine().clock().time;
  const auto at = [&](double t) {
    while (rt.engine().clock().time - t0 < t - 1e-9) rt.step();
    return target->localScale().x;
  };
  EXPECT_NEAR(at(0.25), 1.25f, 0.02f);
  EXPECT_NEAR(at(0.6), 1.5f, 1e-4);
  EXPECT_NEAR(at(1.95), 1.5f, 1e-4) << "held for 1.5 s";
  EXPECT_LT(at(2.15), 1.5f);
  EXPECT_TRUE(target->activeSelf());
  at(2.35);
  EXPECT_FALSE(target->activeSelf()) << "gone about 2.25 s after the start";
  EXPECT_NEAR(target->localScale().x, 0, 1e-4);
}

TEST_F(Grow, AGlideMovesToTheParentsOriginWithNoHold) {
  ScaleOverTimeStyle glide;
  glide.glideToOrigin = true;
  glide.hold = 0;
  glide.shrinkSeconds = 0.1f;
  start(0.5f, {3, 3, 3}, true, glide);
  const double t0 = rt.engine().clock().time;
  while (rt.engine().clock().time - t0 < 0.25 - 1e-9) rt.step();
  EXPECT_NEAR(target->localPosition().x, 150, 4);
  EXPECT_NEAR(target->localPosition().y, -60, 2);
  while (rt.engine().clock().time - t0 < 0.5 - 1e-9) rt.step();
  EXPECT_NEAR(target->localScale().x, 3, 1e-4);
  EXPECT_NEAR(target->localPosition().x, 0, 1e-3);
  while (rt.engine().clock().time - t0 < 0.65) rt.step();
  EXPECT_FALSE(target->activeSelf()) << "shrunk at once, gone by 0.6 s";
}

}  // namespace
}  // namespace wumbly
