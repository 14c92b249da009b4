// The frame every game scene ends in: its back button, and above it a win
// layer that waits switched off, but for the games of free play (the piano,
// paint), which have no end to win and so no layer.
#include "games/kit/game_scene.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/scene_list.h"
#include "games/kit/game_scene_fixture.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/runner/engine_runner.h"

namespace wumbly {
namespace {

TEST(GameSceneTest, FreePlayHasTheBackButtonOnTopAndNoWinLayer) {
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
      EXPECT_EQ(canvas.child(canvas.childCount() - 1), win);
      EXPECT_EQ(canvas.child(canvas.childCount() - 2), built.backButton);
    }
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
