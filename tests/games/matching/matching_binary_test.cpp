// The whole program plays the matching game: a dump tells where each piece is
// and its pair number (its name); a script drawing a wrong line and then the
// three right ones, run with the same seed, has to complete the board.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "games/kit/app_run.h"
#include "games/kit/game_scene_fixture.h"

namespace wumbly {
namespace {

using testing::GameSceneFixture;

TEST(MatchingBinaryTest, LinesBetweenTheDumpedPairsCompleteTheBoard) {
  testing::ProgramRun run("--size 1280x720 --seed 4 --scene Game9_Relacionar");
  const nlohmann::json board = run.dumpAt(0.3);
  ASSERT_FALSE(board.is_discarded());
  std::map<std::string, Vec2> left, right;
  for (const nlohmann::json& o : GameSceneFixture::activeUnder(board, "Canvas/_zona_left/"))
    left[o.at("name")] = GameSceneFixture::centre(o);
  for (const nlohmann::json& o : GameSceneFixture::activeUnder(board, "Canvas/_zona_right/"))
    right[o.at("name")] = GameSceneFixture::centre(o);
  ASSERT_EQ(left.size(), 3u);
  ASSERT_EQ(right.size(), 3u);

  std::ostringstream script;
  double t = 0.5;
  auto line = [&](Vec2 a, Vec2 b) {
    script << t << " down 0 " << a.x << " " << a.y << "\n";
    for (int k = 1; k <= 10; ++k) {
      const Vec2 p = a + (b - a) * (k / 10.f);
      script << t + k / 60.0 << " move 0 " << p.x << " " << p.y << "\n";
    }
    script << t + 0.3 << " up 0 " << b.x << " " << b.y << "\n";
    t += 1.5;
  };
  line(left["1"], right["2"]);  // wrong
  for (const char* pair : {"1", "2", "3"}) line(left[pair], right[pair]);
  const testing::Trace trace = run.play(script.str(), t + 1);
  EXPECT_EQ(trace.count("sfx/wrong"), 1);
  EXPECT_EQ(trace.count("sfx/right"), 3);
  EXPECT_EQ(trace.count("sfx/complete"), 1);
  EXPECT_EQ(trace.stored("GAME9_RELACIONAR"), 2) << "a first visit plays row 1 and stores row 2";
}

}  // namespace
}  // namespace wumbly
