// Timed sequences, delayed calls and tweens on the frame loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/core/tweens.h"
#include "platform/runner/engine_runner.h"

namespace wumbly {
namespace {

class Host : public ComponentOf<Host> {};

// Members are built in declaration order: engine comes from rt, obj from engine and host from obj,
// so moving one above its source would use it before it exists.
struct TimingTest : ::testing::Test {
  EngineRunner rt;
  Engine& engine = rt.engine();
  SceneObject& obj = engine.create("Owner");
  Host& host = obj.add<Host>();
  std::vector<std::string> steps;

  // Each wait is followed by its own log entry, so the size of steps tells how far the coroutine
  // has come. It is a member coroutine and uses the fixture through `this`, so the fixture must
  // outlive it.
  Routine sequence(double delay) {
    steps.push_back("begin");
    co_await wait(delay);
    // Adding 0.5 before the cast rounds to whole hundredths: a clock at 1.0099999 gives 101.49999
    // and logs 101, where plain truncation would log 100.
    steps.push_back("scaled@" + std::to_string(int(engine.clock().time * 100 + 0.5)));
    co_await waitRealtime(0.5);
    steps.push_back("real");
    co_await nextFrame();
    steps.push_back("frame");
    co_await endOfFrame();
    steps.push_back("end");
  }
};

TEST_F(TimingTest, WaitsResumeInOrderAndNotBeforeTheirTime) {
  host.startRoutine("seq", sequence(1.0));
  EXPECT_EQ(steps, (std::vector<std::string>{"begin"})) << "runs at once up to its first wait";
  // Three frames of 0.33 stop 0.01 short of the wait. The 0.02 step then takes the clock to 1.01,
  // so the entry reads 101: a wait ends in the first frame that reaches its time, not at the exact
  // moment.
  rt.advance(0.99, 0.33);
  EXPECT_EQ(steps.size(), 1u);
  rt.step(0.02);
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[1], "scaled@101");
  // This half second covers the real-time wait; the extra step leaves room for nextFrame and
  // endOfFrame, which need a frame after it.
  rt.advance(0.5);
  rt.step();
  EXPECT_EQ(steps.size(), 5u);
  EXPECT_FALSE(host.routineRunning("seq"));
}

TEST_F(TimingTest, TimeScaleZeroFreezesScaledWaitsButNotRealTimeOnes) {
  std::vector<std::string> log;
  host.invoke("scaled", 0.5, [&] { log.push_back("scaled"); });
  // A coroutine lambda's captures live in the lambda object, not in the coroutine's frame, so it
  // needs a name that lasts as long as the routine; a temporary would leave `log` dangling after
  // the first wait.
  auto realOnly = [&]() -> Routine {
    co_await waitRealtime(0.5);
    log.push_back("real");
  };
  host.startRoutine("real", realOnly());
  // No frame has run since invoke, so the scaled call still has its whole 0.5 to go when time
  // starts again, and 0.51 is enough to fire it.
  engine.clock().timeScale = 0;
  rt.advance(2);
  EXPECT_EQ(log, (std::vector<std::string>{"real"}));
  engine.clock().timeScale = 1;
  rt.advance(0.51);
  EXPECT_EQ(log, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(TimingTest, DeactivatingOrDestroyingTheOwnerStopsItsSequences) {
  bool ran = false;
  host.invoke("later", 0.1, [&] { ran = true; });
  // Switched off and on with no frame between, so the stop has to happen on deactivation itself
  // and not in a later check of the active state.
  obj.setActive(false);
  obj.setActive(true);
  rt.advance(1);
  EXPECT_FALSE(ran) << "a deactivated owner's sequences do not come back";

  host.invoke("later", 0.1, [&] { ran = true; });
  obj.destroy();
  rt.advance(1);
  EXPECT_FALSE(ran);
}

TEST_F(TimingTest, StartingOnAnInactiveObjectDoesNothingAndStopByNameWorks) {
  bool a = false, b = false;
  host.invoke("a", 0.1, [&] { a = true; });
  host.invoke("b", 0.1, [&] { b = true; });
  host.stopRoutine("a");
  rt.advance(0.2);
  EXPECT_FALSE(a);
  EXPECT_TRUE(b);
  obj.setActive(false);
  // Even a zero delay starts nothing here, because the owner is inactive at the time of the call.
  host.invoke("c", 0, [&] { a = true; });
  EXPECT_FALSE(host.routineRunning("c"));
}

TEST_F(TimingTest, KeyedTweenReplacesTheRunningOneWithoutItsFinishStep) {
  // Both tweens write to the same list. The first stays within 0 to 10 and the second within 100
  // to 200, so after the clear a value under 100 could only come from a first tween still running.
  std::vector<float> seen;
  bool firstDone = false, secondDone = false;
  engine.tweens().value(obj, 0, 10, Duration::scaled(1), [&](float v) { seen.push_back(v); },
                        {"fade", Ease::Linear, [&] { firstDone = true; }});
  rt.advance(0.5);
  engine.tweens().value(obj, 100, 200, Duration::scaled(1), [&](float v) { seen.push_back(v); },
                        {"fade", Ease::Linear, [&] { secondDone = true; }});
  seen.clear();
  rt.advance(1.05);
  EXPECT_FALSE(firstDone);
  EXPECT_TRUE(secondDone);
  ASSERT_FALSE(seen.empty());
  for (float v : seen) EXPECT_GE(v, 100);
  EXPECT_FLOAT_EQ(seen.back(), 200);
  EXPECT_EQ(engine.tweens().count(), 0u);
}

TEST_F(TimingTest, UnkeyedTweensRunSideBySideAndRealTimeTweensIgnoreTimeScale) {
  SceneObject& rect = engine.create("Panel");
  rect.rect().anchoredPosition = {0, 0};
  engine.clock().timeScale = 0;
  engine.tweens().anchoredX(rect, 300, Duration::realMillis(500));
  // Starts at -1 so that the check below holds whether the frozen tween reports its start value 0
  // or is not called at all.
  float progress = -1;
  engine.tweens().value(obj, 0, 1, Duration::scaled(0.5), [&](float v) { progress = v; });
  rt.advance(0.6);
  EXPECT_FLOAT_EQ(rect.rect().anchoredPosition.x, 300);
  EXPECT_LE(progress, 0.0f) << "a scaled tween waits while time stands still";
}

TEST_F(TimingTest, ARectangleTweenFinishesInRealTimeWhileAScaledWaitStandsStill) {
  // A cup lifted just before a rewarded video pauses the game: its lift and
  // its shadow's growth finish on time, the sequence that lowers it waits.
  SceneObject& cup = engine.create("Cup");
  SceneObject& shadow = engine.create("Sombra");
  const float zero = 0, one = 1;
  engine.tweens().anchoredY(cup, 100, Duration::realMillis(500), {"y", Ease::EaseOut, {}}, &zero);
  engine.tweens().scaleX(shadow, 1.4f, Duration::realMillis(500), {"sx", Ease::EaseOut, {}}, &one);
  EXPECT_FLOAT_EQ(cup.rect().anchoredPosition.y, 0) << "not before the tweens' frame phase";
  host.startRoutine("seq", sequence(0.3));
  rt.step();
  // The first frame already counts its full step, so the fraction done is kStep over the
  // half-second length and not zero.
  EXPECT_FLOAT_EQ(cup.rect().anchoredPosition.y,
                  100 * applyEase(Ease::EaseOut, float(EngineRunner::kStep / 0.5)));
  engine.clock().timeScale = 0;
  rt.advance(0.6);
  EXPECT_FLOAT_EQ(cup.rect().anchoredPosition.y, 100);
  EXPECT_FLOAT_EQ(shadow.localScale().x, 1.4f);
  EXPECT_FLOAT_EQ(shadow.localScale().y, 1) << "only the x scale was tweened";
  EXPECT_EQ(steps, (std::vector<std::string>{"begin"})) << "the scaled wait stands still";
  engine.clock().timeScale = 1;
  rt.advance(0.3);
  ASSERT_GE(steps.size(), 2u);
  // rfind with position 0 tests for a prefix; the hundredths after it depend on the frame that
  // ended the wait.
  EXPECT_EQ(steps[1].rfind("scaled@", 0), 0u);
}

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndBendTheRightWay) {
  for (Ease e : {Ease::Linear, Ease::EaseIn, Ease::EaseOut, Ease::EaseOutQuad}) {
    EXPECT_NEAR(applyEase(e, 0), 0, 1e-6);
    EXPECT_NEAR(applyEase(e, 1), 1, 1e-6);
  }
  EXPECT_LT(applyEase(Ease::EaseIn, 0.5f), 0.5f);
  EXPECT_GT(applyEase(Ease::EaseOut, 0.5f), 0.5f);
  // The quadratic curve gives 1 - (1 - 0.5)^2 = 0.75 at the halfway point.
  EXPECT_NEAR(applyEase(Ease::EaseOutQuad, 0.5f), 0.75f, 1e-6);
}

}  // namespace
}  // namespace wumbly
