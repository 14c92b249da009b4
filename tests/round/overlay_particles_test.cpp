// The celebration particle facade: it finds the current scene's player and
// displayer, survives scenes without them, and follows a scene change.
#include "round/overlay_particles.h"

#include <gtest/gtest.h>

#include "platform/core/process_state.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/render/render_components.h"
#include "platform/runner/engine_runner.h"

namespace wumbly {
namespace {

// Calls the static particle facade against small scenes and reads the outcome from the particle
// systems themselves. The scene builders store pointers to the system, its child and their holder
// in the fixture, so after a load these refer to the effect built last. The facade is asked for
// its player without naming an engine, so what it remembers is process-wide and is reset before
// and after each test. A scene has to be started before the facade is called.
struct OverlayParticlesTest : ::testing::Test {
  EngineRunner rt;
  Engine& e = rt.engine();
  ParticleSystem* system = nullptr;
  ParticleSystem* child = nullptr;
  SceneObject* place = nullptr;

  OverlayParticlesTest() {
    resetProcessState();
    e.scenes().add("Empty", [](Engine& en) { en.create("Nothing"); });
    // Two scenes with an effect each: a system with a child system, a player
    // and (unless asked not to) a displayer.
    auto effect = [this](bool withDisplayer) {
      // The flag is copied into the inner function because the scene is built long after the outer
      // call has returned.
      return [this, withDisplayer](Engine& en) {
        SceneObject& fx = en.create("Particles");
        system = &fx.add<ParticleSystem>();
        // Half a second is longer than the 0.3 s of emission in the continuous test and shorter
        // than its final 0.6 s wait.
        system->lifetime = 0.5f;
        child = &en.create("Stars", &fx).add<ParticleSystem>();
        fx.add<ParticlesPlayer>().particles = system;
        place = &fx;
        // The displayer moves the same object that carries the system, so moving it also moves the
        // place where particles appear.
        if (withDisplayer) fx.add<ParticlesDisplayer>().imageTransform = &fx;
      };
    };
    e.scenes().add("A", effect(true));
    e.scenes().add("B", effect(true));
    e.scenes().add("PlayerOnly", effect(false));
  }
  ~OverlayParticlesTest() override { resetProcessState(); }
  void load(const char* scene) {
    e.scenes().load(scene);
    // A load takes effect at the end of a frame, so one step is needed before the new scene's
    // effect exists.
    rt.step();
  }
};

TEST_F(OverlayParticlesTest, ASceneWithoutAnEffectIsLeftAlone) {
  rt.start("Empty");
  OverlayParticles::ShowParticles(e, 10);
  OverlayParticles::ShowParticles(e, 10, {1, 2, 0});
  OverlayParticles::ShowContinuousParticles(e);
  OverlayParticles::ShowContinuousParticles(e, {1, 2, 0});
  OverlayParticles::StopContinuousParticles(e);
  EXPECT_EQ(OverlayParticles::player(), nullptr);
  EXPECT_EQ(OverlayParticles::displayer(), nullptr);
}

TEST_F(OverlayParticlesTest, ContinuousEmissionLoopsWithChildrenAndStoppingLetsLiveParticlesFinish) {
  rt.start("A");
  OverlayParticles::ShowContinuousParticles(e);
  EXPECT_TRUE(system->looping && system->isPlaying());
  // Only the parent system is given to the player; the child has to be reached through it.
  EXPECT_TRUE(child->looping && child->isPlaying());
  rt.advance(0.3);
  // With no live particles the checks after the stop would prove nothing, so the test ends here in
  // that case.
  ASSERT_FALSE(system->particles().empty());

  OverlayParticles::StopContinuousParticles(e);
  EXPECT_FALSE(system->looping || system->isPlaying());
  EXPECT_FALSE(child->looping || child->isPlaying());
  const std::size_t alive = system->particles().size();
  rt.step();
  EXPECT_GT(system->particles().size(), 0u);
  // The count may fall as particles expire, but it must not rise.
  EXPECT_LE(system->particles().size(), alive) << "no new particles after the stop";
  rt.advance(0.6);
  EXPECT_TRUE(system->particles().empty());
}

TEST_F(OverlayParticlesTest, PositionedBurstsMoveTheDisplayerFirstAndNeedOnlyThePlayerOtherwise) {
  rt.start("A");
  OverlayParticles::ShowParticles(e, 12, {300, 200, 0});
  EXPECT_EQ(place->position(), (Vec3{300, 200, 0}));
  EXPECT_EQ(system->particles().size(), 12u);
  // Each particle sits at the new place, which shows the move came before the burst; the other
  // order would leave them at the old position.
  for (auto& p : system->particles()) EXPECT_EQ(p.position, (Vec2{300, 200}));

  OverlayParticles::ShowContinuousParticles(e, {50, 60, 0});
  EXPECT_EQ(place->position(), (Vec3{50, 60, 0}));
  EXPECT_TRUE(system->isPlaying());

  load("PlayerOnly");
  OverlayParticles::ShowParticles(e, 3, {300, 200, 0});
  // The burst still comes out without a displayer, and only the move is skipped. The count is 3,
  // not 15, because the pointer now refers to the new scene's system.
  EXPECT_EQ(system->particles().size(), 3u);
  EXPECT_EQ(place->position(), (Vec3{0, 0, 0})) << "nothing to move the effect with";
}

TEST_F(OverlayParticlesTest, TheFirstCallAfterASceneChangeFindsTheNewScenesEffect) {
  rt.start("A");
  OverlayParticles::ShowContinuousParticles(e);
  ParticlesPlayer* first = OverlayParticles::player();
  ASSERT_NE(first, nullptr);

  load("B");
  EXPECT_EQ(OverlayParticles::player(), nullptr) << "the cached player went with its scene";
  OverlayParticles::ShowContinuousParticles(e);
  ASSERT_NE(OverlayParticles::player(), nullptr);
  // The builder of B has overwritten the fixture's pointer, so this match proves the facade found
  // the new effect.
  EXPECT_EQ(OverlayParticles::player()->particles, system);
  EXPECT_TRUE(system->isPlaying());
}

}  // namespace
}  // namespace wumbly
