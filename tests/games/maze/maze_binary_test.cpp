// The whole program plays the maze: the main menu's slots open the two
// scenes, and a finger dragged along the way out read from a dump, run with
// the same seed, reaches the win layer.
#include <gtest/gtest.h>

#include <sstream>

#include "games/kit/app_run.h"
#include "games/maze/maze_test_scene.h"

namespace wumbly {
namespace {

TEST(MazeBinaryTest, TheMenuSlotsOpenBothScenesAndEscapeLeaves) {
  testing::ProgramRun run("--scene MainMenu");
  const testing::Trace trace =
      run.play("0.5 tap @Canvas/Slot3\n1.5 key Escape\n2.5 tap @Canvas/Slot7\n3.5 key Escape\n", 4);
  EXPECT_EQ(trace.scenes(), (std::vector<std::string>{"MainMenu", "Game3_MazeTouch", "MainMenu",
                                                      "Game7_MazeAccel", "MainMenu"}));
}

TEST(MazeBinaryTest, DraggingAlongTheDumpedWayOutWins) {
  testing::ProgramRun run("--size 1280x720 --seed 21 --scene Game3_MazeTouch");
  const nlohmann::json board = run.dumpAt(0.5);
  ASSERT_FALSE(board.is_discarded());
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
  const testing::Trace trace = run.play(script.str(), t + 3);
  const std::vector<double> complete = trace.heard("sfx/complete"), win = trace.heard("sfx/win");
  ASSERT_EQ(complete.size(), 1u);
  ASSERT_EQ(win.size(), 1u);
  EXPECT_NEAR(win[0] - complete[0], 1.5, 0.021) << "the win layer 1.5 s after the exit";
}

}  // namespace
}  // namespace wumbly
