// Playing the matching game as a child would, from what a dump shows (each
// piece's pair number is its name): four boards, with one wrong pair and one
// line let go half-way on the way, up to the win layer, on three screens.
#include <gtest/gtest.h>

#include "games/matching/matching_test_scene.h"
#include "platform/services/settings_store.h"
#include "shell/settings_keys.h"

namespace wumbly {
namespace {

using testing::MatchingTestScene;

TEST(MatchingPlayTest, FourBoardsWithAMistakeAndALineLetGoReachTheWinLayer) {
  for (Engine::Config screen :
       {Engine::Config{1920, 1080, 3}, Engine::Config{1024, 768, 3}, Engine::Config{1080, 2400, 3}}) {
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
    MatchingTestScene scene(screen);
    scene.start();
    for (int board = 0; board < 4; ++board) {
      SCOPED_TRACE("board " + std::to_string(board + 1));
      // Every piece lies whole on the screen and is big enough for a finger.
      for (const char* column : {"_zona_left", "_zona_right"}) {
        const auto pieces = scene.pieces(column);
        ASSERT_EQ(pieces.size(), 3u);
        for (const auto& p : pieces) {
          const nlohmann::json d = scene.dump();
          const auto& r =
              scene.object(d, std::string("Canvas/") + column + "/" + std::to_string(p.pair))->at("rect");
          EXPECT_GE(r[0].get<float>(), 0);
          EXPECT_GE(r[1].get<float>(), 0);
          EXPECT_LE(r[0].get<float>() + r[2].get<float>(), float(screen.width));
          EXPECT_LE(r[1].get<float>() + r[3].get<float>(), float(screen.height));
          EXPECT_GE(r[2].get<float>(), 0.1f * float(std::min(screen.width, screen.height)));
          EXPECT_EQ(r[2].get<float>(), r[3].get<float>()) << "square, unstretched";
        }
      }
      if (board == 1) {
        scene.drawLine(1, 3);  // wrong
        scene.rt.advance(1.1);
        // Let go half-way.
        testing::dragFinger(scene.rt, {scene.right(2), (scene.right(2) + scene.left(2)) * 0.5f});
        scene.rt.step();
      }
      for (int pair : {2, 3, 1}) scene.drawLine(pair, pair);
      if (board < 3) scene.rt.advance(2.6);
    }
    EXPECT_EQ(scene.heard("sfx/wrong"), 1);
    EXPECT_EQ(scene.heard("sfx/right"), 12);
    EXPECT_EQ(scene.heard("sfx/complete"), 4);
    const double last = scene.lastHeard("sfx/complete");
    while (!scene.active("Canvas/WinLayer") && scene.now() < last + 4) scene.rt.step();
    EXPECT_NEAR(scene.now() - last, 2.0, 0.02) << "the win layer opens 2 s after the last pair";
    EXPECT_EQ(scene.heard("sfx/win"), 1);
    EXPECT_EQ(scene.engine().settings().getInt(GAME9_RELACIONAR.key, -1), 5);
    ASSERT_EQ(scene.play("5.2 tap @Canvas/WinLayer/menuExit/btnExit"), "");
    EXPECT_EQ(scene.loads.back(), "MainMenu");
  }
}

}  // namespace
}  // namespace wumbly
