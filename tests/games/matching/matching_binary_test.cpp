// The whole program plays the matching game: a dump tells where each piece is
// and its pair number (its name); a script drawing a wrong line and then the
// three right ones, run with the same seed, has to complete the board.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "games/kit/app_run.h"
#include "games/kit/game_scene_fixture.h"
#include "platform/scratch_dir.h"

namespace wumbly {
namespace {

using testing::GameSceneFixture;

const std::string kMatching = "--size 1280x720 --seed 4 --scene Game9_Relacionar ";

TEST(MatchingBinaryTest, LinesBetweenTheDumpedPairsCompleteTheBoard) {
  testing::ScratchDir dir;
  const auto d = dir.path();
  ASSERT_EQ(testing::runApp(d, kMatching + "--seconds 0.3 --dump 0.3:'" + (d / "board.json").string() + "'"),
            0);
  const nlohmann::json board = testing::readJson(d / "board.json");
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
  std::ofstream(d / "play.txt") << script.str();
  const auto trace = d / "trace.jsonl";
  ASSERT_EQ(testing::runApp(d, kMatching + "--seconds " + std::to_string(t + 1) + " --script '" +
                                   (d / "play.txt").string() + "' --trace '" + trace.string() + "'"),
            0);

  std::map<std::string, int> heard;
  int stored = -1;
  for (const nlohmann::json& ev : testing::readJsonLines(trace)) {
    if (ev.at("event") == "sound") ++heard[ev.at("clip")];
    if (ev.at("event") == "setting" && ev.at("key") == "GAME9_RELACIONAR") stored = ev.at("value");
  }
  EXPECT_EQ(heard["sfx/wrong"], 1);
  EXPECT_EQ(heard["sfx/right"], 3);
  EXPECT_EQ(heard["sfx/complete"], 1);
  EXPECT_EQ(stored, 2) << "a first visit plays row 1 and stores row 2";
}

}  // namespace
}  // namespace wumbly
