// Animator clips and particle simulation run on the frame loop.
#include "platform/render/render_components.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/runner/engine_runner.h"

namespace wumbly {
namespace {

using Prop = Animator::Track::Property;

TEST(AnimatorTest, AStateInterpolatesScaleAndStepsChildActivity) {
  EngineRunner rt;
  Engine& e = rt.engine();
  SceneObject& card = e.create("Card");
  SceneObject& lid = e.create("Tapa", &card);
  Animator& anim = card.add<Animator>();
  // The empty path animates the card itself, "Tapa" its child. Scale runs evenly from 1 to 0 over
  // 0.5 s, so 0.25 s gives 0.5; the tolerance of 0.05 allows 0.025 s of frame rounding. Activity
  // has no values in between and switches at its key.
  anim.addClip({"close",
                0.5f,
                {{Prop::ScaleX, "", {{0, 1}, {0.5f, 0}}}, {Prop::Active, "Tapa", {{0, 1}, {0.25f, 0}}}}});
  rt.step();
  anim.play("close");
  EXPECT_EQ(anim.state(), "close");
  rt.advance(0.25);
  EXPECT_NEAR(card.localScale().x, 0.5f, 0.05f);
  EXPECT_FALSE(lid.activeSelf());
  rt.advance(0.5);
  EXPECT_FLOAT_EQ(card.localScale().x, 0);
  EXPECT_FALSE(anim.playing()) << "a clip that does not loop holds its last frame";

  // The empty sink keeps the expected complaint about the unknown state out of the test output.
  e.log().setSink([](const std::string&) {});
  anim.play("no such state");
  EXPECT_EQ(anim.state(), "close");
}

TEST(ParticleSystemTest, PlayEmitsForItsDurationThenParticlesDieOut) {
  EngineRunner rt;
  Engine& e = rt.engine();
  SceneObject& fx = e.create("Fx");
  ParticleSystem& ps = fx.add<ParticleSystem>();
  ps.duration = 0.5f;
  ps.rate = 100;
  ps.lifetime = 1;
  ps.startColor = Color{1, 0, 0, 1};
  rt.step();
  ps.play();
  rt.advance(0.5);
  // 100 a second for 0.5 s is about 50, and none has reached its 1 s lifetime yet; 30 leaves room
  // for frame timing.
  const std::size_t live = ps.particles().size();
  EXPECT_GT(live, 30u);
  EXPECT_FLOAT_EQ(ps.particles().front().color.r, 1);
  // Emission ends at 0.5 s and the last particles die by about 1.5 s, well before the 2.5 s
  // reached here.
  rt.advance(2);
  EXPECT_TRUE(ps.particles().empty());
  EXPECT_FALSE(ps.isPlaying());

  ps.looping = true;
  ps.play();
  rt.advance(3);
  EXPECT_TRUE(ps.isPlaying());
  ps.stop();
  rt.advance(1.5);
  EXPECT_TRUE(ps.particles().empty());
  // A direct burst adds its particles at once, even though the system is stopped.
  ps.emit(5);
  EXPECT_EQ(ps.particles().size(), 5u);
}

}  // namespace
}  // namespace wumbly
