// How long the frame loop may sleep between frames: as long as nothing moves
// by itself, and never past a timed wait, which still fires on time when the
// frames in between are few and long.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/scene_object.h"
#include "platform/core/tweens.h"
#include "platform/input/input.h"
#include "platform/physics/colliders.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/render_components.h"
#include "platform/runner/engine_runner.h"

namespace wumbly {
namespace {

class Owner : public ComponentOf<Owner> {};

constexpr double kForever = std::numeric_limits<double>::infinity();
// What the desktop loop does: sleep as long as the engine allows, waking at
// least this often, and step by the real time that passed.
constexpr double kLongestSleep = 0.25;

struct IdleTest : ::testing::Test {
  EngineRunner rt;
  Engine& engine = rt.engine();
  SceneObject& obj = engine.create("Owner");
  Owner& owner = obj.add<Owner>();

  // One frame of an idle loop; returns the step it took.
  double idleFrame() {
    const double sleep = std::min(engine.secondsUntilBusy(), kLongestSleep);
    const double step = sleep > 0 ? sleep : EngineRunner::kStep;
    rt.step(step);
    return step;
  }
};

TEST_F(IdleTest, NothingPendingSleepsUntilInput) {
  rt.step();
  EXPECT_EQ(engine.secondsUntilBusy(), kForever);
}

struct PendingWait {
  const char* name;
  bool realtime;
  double timeScale;
  double seconds;
  double realSeconds;  // when it must fire, in real seconds from now
};

class IdleWaitTest : public IdleTest, public ::testing::WithParamInterface<PendingWait> {};

TEST_P(IdleWaitTest, FiresOnTimeAcrossLongIdleFrames) {
  const PendingWait& p = GetParam();
  rt.step();
  engine.clock().timeScale = p.timeScale;
  double firedAt = -1;
  const double startReal = engine.clock().unscaledTime;
  auto sequence = [&]() -> Routine {
    co_await (p.realtime ? waitRealtime(p.seconds) : wait(p.seconds));
    firedAt = engine.clock().unscaledTime - startReal;
  };
  owner.startRoutine("later", sequence());
  EXPECT_NEAR(engine.secondsUntilBusy(), p.realSeconds, 1e-9);
  int frames = 0;
  while (firedAt < 0 && frames < 1000) {
    idleFrame();
    ++frames;
  }
  EXPECT_NEAR(firedAt, p.realSeconds, 1e-6) << "neither late nor early";
  EXPECT_LE(frames, int(std::ceil(p.realSeconds / kLongestSleep)) + 1) << "the frames in between are few";
  EXPECT_EQ(engine.secondsUntilBusy(), kForever) << "nothing is left to wait for";
}

INSTANTIATE_TEST_SUITE_P(Waits, IdleWaitTest,
                         ::testing::Values(PendingWait{"Scaled", false, 1, 1.5, 1.5},
                                           PendingWait{"ScaledAtHalfSpeed", false, 0.5, 1.0, 2.0},
                                           PendingWait{"Realtime", true, 0.5, 0.7, 0.7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IdleTest, ScaledWaitsAtTimeScaleZeroDoNotWakeTheLoop) {
  rt.step();
  engine.clock().timeScale = 0;
  owner.invoke("frozen", 1.0, [] {});
  EXPECT_EQ(engine.secondsUntilBusy(), kForever);
  engine.clock().timeScale = 1;
  EXPECT_NEAR(engine.secondsUntilBusy(), 1.0, 1e-9);
}

TEST_F(IdleTest, TweensAnimatorsAndParticlesKeepTheFramesComing) {
  rt.step();
  engine.tweens().value(obj, 0, 1, Duration::scaled(0.5), [](float) {});
  EXPECT_EQ(engine.secondsUntilBusy(), 0) << "a running tween";
  rt.advance(0.6);
  EXPECT_EQ(engine.secondsUntilBusy(), kForever) << "the tween is over";

  Animator& anim = obj.add<Animator>();
  anim.addClip({"Pop", 0.3f, {{Animator::Track::Property::ScaleX, "", {{0, 1}, {0.3f, 2}}}}});
  anim.play("Pop");
  EXPECT_EQ(engine.secondsUntilBusy(), 0) << "an animator about to start";
  rt.step();
  EXPECT_EQ(engine.secondsUntilBusy(), 0) << "an animator playing";
  rt.advance(0.4);
  EXPECT_EQ(engine.secondsUntilBusy(), kForever) << "its clip has ended";

  ParticleSystem& ps = obj.add<ParticleSystem>();
  ps.lifetime = 0.5f;
  rt.step();
  ps.emit(3);
  EXPECT_EQ(engine.secondsUntilBusy(), 0) << "live particles";
  rt.advance(0.6);
  EXPECT_EQ(engine.secondsUntilBusy(), kForever) << "the particles have died";
  ps.play();
  EXPECT_EQ(engine.secondsUntilBusy(), 0) << "a playing system about to emit";
}

TEST_F(IdleTest, AFingerDownOrAHeldAxisKeepsTheFramesComing) {
  rt.step();
  rt.down(0, {10, 10});
  EXPECT_EQ(engine.secondsUntilBusy(), 0);
  rt.step();
  rt.up(0, {10, 10});
  rt.step();
  EXPECT_EQ(engine.secondsUntilBusy(), 0) << "the ended touch is still to be cleared";
  rt.step();
  EXPECT_EQ(engine.secondsUntilBusy(), kForever);
  engine.input().setAxis("Horizontal", 1);
  EXPECT_EQ(engine.secondsUntilBusy(), 0);
}

}  // namespace
}  // namespace wumbly

namespace wumbly {
namespace {

TEST_F(IdleTest, ABodyInMotionKeepsTheFramesComingUntilItComesToRest) {
  auto& ball = obj.add<Rigidbody2D>();
  ball.linearDrag = 5;
  obj.add<CircleCollider>().radius = 10;
  rt.step();
  EXPECT_EQ(engine.secondsUntilBusy(), kForever) << "at rest";
  ball.setVelocity({300, 0});
  rt.step();
  EXPECT_EQ(engine.secondsUntilBusy(), 0) << "rolling";
  rt.advance(5);  // the drag stops it and the world lets it sleep
  EXPECT_EQ(engine.secondsUntilBusy(), kForever);
}

}  // namespace
}  // namespace wumbly
