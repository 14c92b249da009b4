// The frame every game scene ends in: a win layer that waits switched off,
// but for the games of free play (the piano, paint), which have no end to win
// and so no layer, and above it the back button.
#include "games/kit/game_scene.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/scene_list.h"
#include "games/kit/frame_shot.h"
#include "games/kit/game_scene_fixture.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/render/render_components.h"
#include "platform/runner/engine_runner.h"

namespace wumbly {
namespace {

TEST(GameSceneTest, TheBackButtonIsOnTopAndFreePlayHasNoWinLayer) {
  for (bool freePlay : {false, true}) {
    EngineRunner rt;
    GameScene built;
    SceneObject* win = nullptr;
    rt.engine().scenes().add("S", [&](Engine& e) {
      built = beginGameScene(e);
      e.create("Board", built.canvas);
      GameSceneLook look;
      look.freePlay = freePlay;
      win = finishGameScene(e, built, look);
    });
    rt.start("S");
    SceneObject& canvas = *built.canvas;
    ASSERT_NE(built.backButton, nullptr);
    EXPECT_EQ(win, built.winLayer);
    if (freePlay) {
      EXPECT_EQ(win, nullptr);
      EXPECT_EQ(canvas.find("WinLayer"), nullptr);
      EXPECT_EQ(canvas.child(canvas.childCount() - 1), built.backButton) << "above the board";
    } else {
      ASSERT_NE(win, nullptr);
      EXPECT_FALSE(win->activeSelf());
      EXPECT_EQ(canvas.child(canvas.childCount() - 1), built.backButton) << "above the celebration";
      EXPECT_EQ(canvas.child(canvas.childCount() - 2), win);
    }
  }
}

// A child sees every button whole while the round is celebrated: no falling
// confetti or bursting star is drawn over the back button in the corner, nor
// over the win layer's own two buttons once they show. Each frame is drawn
// with and without the particles; on the buttons' faces the two are the same.
TEST(GameSceneTest, NoCelebrationParticleIsDrawnOverAButton) {
  for (auto [w, h] : {std::pair{915, 412}, std::pair{1080, 2400}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    EngineRunner rt({w, h, 3});
    testing::FrameShot shot(rt.engine());
    GameScene built;
    rt.engine().scenes().add("S", [&](Engine& e) {
      built = beginGameScene(e);
      e.create("Board", built.canvas);
      finishGameScene(e, built);
    });
    rt.start("S");
    rt.step();
    built.winLayer->setActive(true);
    std::vector<ParticleSystem*> particles;
    for (SceneObject* o : hierarchyOrder(rt.engine()))
      if (auto* p = o->get<ParticleSystem>()) particles.push_back(p);
    ASSERT_EQ(particles.size(), 2u) << "the confetti and the stars";
    int drawnOver = 0, frames = 0;
    for (double t = 1.9; t < 7.5; t += 0.15) {
      rt.advance(0.15);
      const Picture with = shot.take();
      for (ParticleSystem* p : particles) p->setEnabled(false);
      const Picture without = shot.take();
      for (ParticleSystem* p : particles) p->setEnabled(true);
      for (const char* button :
           {"Canvas/btnBack", "Canvas/WinLayer/menuExit/btnContinue", "Canvas/WinLayer/menuExit/btnExit"}) {
        SceneObject* b = findByUniquePath(rt.engine(), button);
        ASSERT_NE(b, nullptr) << button;
        if (!b->activeInHierarchy()) continue;
        // The face inside its rectangle: the round back button leaves the corners bare.
        const ScreenRect r = screenRect(rt.engine(), *b);
        const ScreenRect face{r.x + r.w * 0.15f, r.y + r.h * 0.15f, r.w * 0.7f, r.h * 0.7f};
        const int n = testing::FrameShot::differing(with, without, face);
        if (n > 0) ADD_FAILURE() << n << " pixels of " << button << " under particles at " << t << " s";
        drawnOver += n > 0;
      }
      ++frames;
    }
    EXPECT_EQ(drawnOver, 0) << "of " << frames << " frames";
    EXPECT_GT(particles[0]->particles().size() + particles[1]->particles().size(), 0u) << "still celebrating";
  }
}

TEST(GameSceneTest, EveryGameHasItsBackButtonAndAWinLayerUnlessItIsFreePlay) {
  const std::set<std::string> freePlay = {"Game1_Piano", "Game4_Paint"};
  for (const GameModule& game : gameModules())
    for (const GameSceneEntry& entry : game.scenes) {
      const std::string& scene = entry.menu.scene;
      testing::GameSceneFixture f;
      f.addGame(game);
      f.start(scene);
      const nlohmann::json dump = f.dump();
      ASSERT_NE(f.object(dump, "Canvas/btnBack"), nullptr) << scene;
      const nlohmann::json* win = f.object(dump, "Canvas/WinLayer");
      EXPECT_EQ(win == nullptr, freePlay.count(scene) == 1) << scene;
      if (win) {
        EXPECT_FALSE(win->at("active").get<bool>()) << scene << ": opened only once the game is won";
      }
    }
}

}  // namespace
}  // namespace wumbly
