// The one reset of process-wide state: every static that outlives scenes and
// engines is back to what a fresh process has, so a test or a monkey run
// that follows another cannot tell.
#include "platform/core/process_state.h"

#include <gtest/gtest.h>

#include "ads/ad_empty.h"
#include "app/app.h"
#include "games/paint/paint_path.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/render/render_components.h"
#include "platform/runner/engine_runner.h"
#include "platform/scratch_dir.h"
#include "round/overlay_particles.h"
#include "round/touch_script.h"
#include "shell/game_helper.h"
#include "shell/main_menu.h"
#include "shell/shell_fixture.h"

namespace wumbly::testing {
namespace {

// The handler does nothing because the test only counts subscriptions and never sends a touch.
struct Listener {
  void OnTouchBegin(const TouchScript::SendObject&) {}
};

TEST(ProcessStateTest, OneResetPutsEveryOwnersStaticsBack) {
  ScratchDir dir;
  AppSetup setup;
  setup.screen = AppSetup::Screen::None;
  setup.dataDir = dir.path();
  setup.quietLog = true;
  // Differs from the VIVO expected after the reset, so the platform check cannot pass by default.
  setup.platform = "OPPO";
  setup.resources = std::make_unique<NamedResources>();
  setup.scenes = [](SceneManager& scenes) {
    // Holds the two objects whose statics the test needs filled: the ad object behind
    // AdEmpty::Instance, and a particles player for OverlayParticles to find.
    scenes.add("Dirty", [](Engine& e) {
      e.create("AdEmpty").add<AdEmpty>();
      SceneObject& fx = e.create("Particles");
      fx.add<ParticlesPlayer>().particles = &fx.add<ParticleSystem>();
    });
  };
  auto app = assembleApp(std::move(setup));
  ASSERT_NE(app, nullptr);
  app->start("Dirty");
  app->step(EngineRunner::kStep);
  OverlayParticles::IntializeCheck(app->engine());

  // Everything a run can leave behind.
  GameHelper::GAME_CONTROL = 1;
  // As with the values around it, 3 is chosen to differ from the 1 expected after the reset. A
  // value equal to its default would let the check pass even if nothing were reset.
  GameHelper::IDIOMA = 3;
  GameHelper::DIFICULTAD = 2;
  GameHelper::GDPR_ACCEPTED = false;
  GameHelper::FIRST_TIME = false;
  GameHelper::ShowIntestitial();
  MainMenu::parentalTouch = true;
  PaintPath::anteriorPos = "tile 3";
  Listener listener;
  // The subscriptions refer to a local listener, so they must be gone before the test returns. One
  // handler serves all three events, since only the sizes of the lists are compared.
  TouchScript::OnTouchBegin.subscribe({&listener, &Listener::OnTouchBegin});
  TouchScript::OnTouchMove.subscribe({&listener, &Listener::OnTouchBegin});
  TouchScript::OnTouchEnd.subscribe({&listener, &Listener::OnTouchBegin});
  // These three asserts prove the statics are really dirty. Without them, the null pointers and
  // VIVO found after the reset would show nothing.
  ASSERT_NE(AdEmpty::Instance, nullptr);
  ASSERT_EQ(AdEmpty::CurrentPlatform(), AdEmpty::OPPO);
  ASSERT_NE(OverlayParticles::player(), nullptr);

  // The app is still alive here, so it is the reset that clears the pointers to its objects, not
  // the destruction of the engine.
  resetProcessState();
  EXPECT_EQ(GameHelper::GAME_CONTROL, 0);
  EXPECT_EQ(GameHelper::IDIOMA, 1);
  EXPECT_EQ(GameHelper::DIFICULTAD, 1);
  EXPECT_TRUE(GameHelper::GDPR_ACCEPTED);
  EXPECT_TRUE(GameHelper::FIRST_TIME);
  EXPECT_EQ(GameHelper::interstitialShowsForTests(), 0);
  EXPECT_EQ(GameHelper::interstitial(), nullptr);
  EXPECT_FALSE(MainMenu::parentalTouch);
  EXPECT_EQ(PaintPath::anteriorPos, "");
  // Sizes are unsigned, so a sum of zero means that each of the three lists is empty.
  EXPECT_EQ(
      TouchScript::OnTouchBegin.size() + TouchScript::OnTouchMove.size() + TouchScript::OnTouchEnd.size(),
      0u);
  EXPECT_EQ(AdEmpty::Instance, nullptr);
  EXPECT_EQ(AdEmpty::CurrentPlatform(), AdEmpty::VIVO);
  EXPECT_EQ(OverlayParticles::player(), nullptr);
}

}  // namespace
}  // namespace wumbly::testing
