// The whole program plays the maze: the main menu's slots open the two
// scenes, and a finger dragged along the way out read from a dump, run with
// the same seed, reaches the win layer.
#include <gtest/gtest.h>

#include <sstream>

#include "games/kit/app_run.h"
#include "games/maze/maze_test_scene.h"
#include "platform/scratch_dir.h"

namespace wumbly {
namespace {

TEST(MazeBinaryTest, TheMenuSlotsOpenBothScenesAndEscapeLeaves) {
  testing::ScratchDir dir;
  const auto d = dir.path();
  std::ofstream(d / "menu.txt")
      << "0.5 tap @Canvas/Slot3\n1.5 key Escape\n2.5 tap @Canvas/Slot7\n3.5 key Escape\n";
  const auto trace = d / "trace.jsonl";
  ASSERT_EQ(testing::runApp(d, "--scene MainMenu --seconds 4 --script '" + (d / "menu.txt").string() +
                                   "' --trace '" + trace.string() + "'"),
            0);
  std::vector<std::string> scenes;
  for (const nlohmann::json& ev : testing::readJsonLines(trace))
    if (ev.at("event") == "scene") scenes.push_back(ev.at("name"));
  EXPECT_EQ(scenes, (std::vector<std::string>{"MainMenu", "Game3_MazeTouch", "MainMenu", "Game7_MazeAccel",
                                              "MainMenu"}));
}

TEST(MazeBinaryTest, DraggingAlongTheDumpedWayOutWins) {
  testing::ScratchDir dir;
  const auto d = dir.path();
  const std::string maze = "--size 1280x720 --seed 21 --scene Game3_MazeTouch ";
  ASSERT_EQ(testing::runApp(d, maze + "--seconds 0.5 --dump 0.5:'" + (d / "board.json").string() + "'"), 0);
  const nlohmann::json board = testing::readJson(d / "board.json");
  const testing::DumpedMaze m = testing::readMaze(board);
  const std::vector<testing::Cell> way = m.route(m.entrance, m.exit);
  ASSERT_FALSE(way.empty());

  std::ostringstream script;
  const Vec2 ball = testing::ballCentre(board);
  script << "1 down 0 " << ball.x << " " << ball.y << "\n";
  double t = 1.05;
  for (std::size_t k = 1; k < way.size(); ++k)
    for (int i = 1; i <= 5; ++i, t += 0.07) {
      const Vec2 a = m.centre(way[k - 1]), b = m.centre(way[k]);
      const Vec2 p = a + (b - a) * (float(i) / 5);
      script << t << " move 0 " << p.x << " " << p.y << "\n";
    }
  script << t + 0.3 << " up 0 " << m.centre(m.exit).x << " " << m.centre(m.exit).y << "\n";
  std::ofstream(d / "play.txt") << script.str();
  const auto trace = d / "trace.jsonl";
  ASSERT_EQ(testing::runApp(d, maze + "--seconds " + std::to_string(t + 3) + " --script '" +
                                   (d / "play.txt").string() + "' --trace '" + trace.string() + "'"),
            0);
  double complete = -1, win = -1;
  int completes = 0;
  for (const nlohmann::json& ev : testing::readJsonLines(trace)) {
    if (ev.at("event") != "sound") continue;
    if (ev.at("clip") == "sfx/complete") {
      complete = ev.at("t");
      ++completes;
    }
    if (ev.at("clip") == "sfx/win") win = ev.at("t");
  }
  EXPECT_EQ(completes, 1);
  ASSERT_GT(complete, 0);
  EXPECT_NEAR(win - complete, 1.5, 0.021) << "the win layer 1.5 s after the exit";
}

}  // namespace
}  // namespace wumbly
