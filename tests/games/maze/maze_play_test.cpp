// Playing the maze as a child would: the board read from a dump, the ball
// dragged along the way out with a finger or rolled there by tilting, until
// the win layer opens.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

#include "games/maze/maze_test_scene.h"
#include "platform/core/scene_object.h"
#include "platform/physics/target_joint2d.h"

namespace wumbly {
namespace {

using testing::Cell;
using testing::DumpedMaze;
using testing::MazeTestScene;

std::string at(double t, const std::string& line) {
  std::ostringstream o;
  o << t << " " << line << "\n";
  return o.str();
}

std::string point(Vec2 p) {
  std::ostringstream o;
  o << p.x << " " << p.y;
  return o.str();
}

Vec2 ballNow(MazeTestScene& s) {
  return screenRect(s.engine(), s.ball()).centre();
}

double firstHeard(const MazeTestScene& s, const std::string& clip) {
  for (const auto& h : s.happened)
    if (h.kind == "sound" && h.text == clip) return h.at;
  return -1;
}

// The sound at the exit, then the win layer 1.5 s later, each once.
void expectOneWinAfterTheExit(MazeTestScene& s) {
  ASSERT_EQ(s.heard("sfx/complete"), 1);
  s.rt.advance(2);
  EXPECT_EQ(s.heard("sfx/win"), 1);
  EXPECT_TRUE(findByUniquePath(s.engine(), "Canvas/WinLayer")->activeInHierarchy());
  EXPECT_NEAR(firstHeard(s, "sfx/win") - firstHeard(s, "sfx/complete"), 1.5, 0.021);
}

struct PlayCase {
  int difficulty, width, height;
  std::uint64_t seed;
};

TEST(MazeTouchPlay, DraggingAlongTheWayOutOpensTheWinLayer) {
  for (PlayCase c : {PlayCase{1, 1920, 1080, 3}, PlayCase{2, 1280, 720, 5}, PlayCase{3, 1024, 768, 8}}) {
    SCOPED_TRACE("difficulty " + std::to_string(c.difficulty));
    MazeTestScene s(c.difficulty, {c.width, c.height, c.seed});
    s.start("Game3_MazeTouch");
    const DumpedMaze m = testing::readMaze(s.dump());
    const std::vector<Cell> way = m.route(m.entrance, m.exit);
    ASSERT_FALSE(way.empty());
    EXPECT_EQ(m.entrance.col, 0);
    EXPECT_EQ(m.exit.col, m.cols - 1);

    // A wrong move first: pulling the ball out through the board's left rim.
    const Vec2 start = ballNow(s);
    ASSERT_EQ(*m.cellAt(start), m.entrance);
    ASSERT_EQ(
        s.play(at(0, "down 0 " + point(start)) + at(0.1, "move 0 " + point(start - Vec2{m.cell * 1.5f, 0})) +
                   at(0.8, "up 0 " + point(start - Vec2{m.cell * 1.5f, 0})),
               0.2),
        "");
    EXPECT_EQ(*m.cellAt(ballNow(s)), m.entrance);
    EXPECT_EQ(s.heard("sfx/complete"), 0);

    // Then along the way, cell by cell, as a finger would slide.
    std::string script = at(0, "down 0 " + point(ballNow(s)));
    double t = 0.05;
    for (std::size_t k = 1; k < way.size(); ++k)
      for (int i = 1; i <= 5; ++i, t += 0.07) {
        const Vec2 a = m.centre(way[k - 1]), b = m.centre(way[k]);
        script += at(t, "move 0 " + point(a + (b - a) * (float(i) / 5)));
      }
    script += at(t + 0.3, "up 0 " + point(m.centre(m.exit)));
    ASSERT_EQ(s.play(script, 0.5), "");
    EXPECT_TRUE(s.game().won());
    expectOneWinAfterTheExit(s);
  }
}

TEST(MazeTouchPlay, ASecondFingerChangesNothingUntilTheFirstLifts) {
  MazeTestScene s(1, {1920, 1080, 2});
  s.start("Game3_MazeTouch");
  TargetJoint2D& joint = *findByUniquePath(s.engine(), "Canvas/MazeArea/ball")->get<TargetJoint2D>();
  const Vec2 ball = ballNow(s);
  ASSERT_EQ(s.play(at(0, "down 0 " + point(ball)) + at(0.05, "down 1 500 500") + at(0.1, "move 1 600 600") +
                       at(0.15, "move 0 " + point(ball + Vec2{5, 0})),
                   0.05),
            "");
  EXPECT_EQ(s.game().steeringFinger(), 0);
  auto near = [](Vec2 a, Vec2 b) { return (a - b).length() < 0.01f; };
  EXPECT_TRUE(near(joint.target(), s.rt.toEngine(ball + Vec2{5, 0})));
  // The first finger lifts; the still-held second one does not take over, a fresh touch does.
  ASSERT_EQ(s.play(at(0, "up 0 " + point(ball)) + at(0.05, "move 1 700 700"), 0.05), "");
  EXPECT_EQ(s.game().steeringFinger(), -1);
  EXPECT_TRUE(near(joint.target(), s.rt.toEngine(ball + Vec2{5, 0}))) << "the ball keeps its last point";
  ASSERT_EQ(s.play(at(0, "up 1 700 700") + at(0.05, "down 2 800 400"), 0.05), "");
  EXPECT_EQ(s.game().steeringFinger(), 2);
  EXPECT_TRUE(near(joint.target(), s.rt.toEngine({800, 400})));
}

TEST(MazeTiltPlay, TouchesNeverMoveTheBallAndTheJointIsOff) {
  MazeTestScene s(1, {1920, 1080, 2});
  s.start("Game7_MazeAccel");
  auto* joint = findByUniquePath(s.engine(), "Canvas/MazeArea/ball")->get<TargetJoint2D>();
  EXPECT_FALSE(joint->enabled());
  const Vec2 ball = ballNow(s);
  ASSERT_EQ(s.play(at(0, "down 0 " + point(ball)) + at(0.1, "move 0 " + point(ball + Vec2{300, 0})), 1.0),
            "");
  EXPECT_EQ(s.game().steeringFinger(), -1);
  EXPECT_LT((ballNow(s) - ball).length(), 1.f);
}

// Steers by tilting only, looking at the screen between tilts: towards the
// centre of the next cell on the way, easing off as the ball gathers speed.
TEST(MazeTiltPlay, TiltingAlongTheWayOutOpensTheWinLayer) {
  for (PlayCase c : {PlayCase{1, 1920, 1080, 4}, PlayCase{3, 1024, 768, 6}}) {
    SCOPED_TRACE("difficulty " + std::to_string(c.difficulty));
    MazeTestScene s(c.difficulty, {c.width, c.height, c.seed});
    s.start("Game7_MazeAccel");
    const DumpedMaze m = testing::readMaze(s.dump());
    const std::vector<Cell> way = m.route(m.entrance, m.exit);
    ASSERT_FALSE(way.empty());
    std::size_t next = 1;
    Vec2 last = ballNow(s);
    const double dt = 0.05;
    for (int i = 0; i < 2400 && !s.game().won() && next < way.size(); ++i) {
      const Vec2 now = ballNow(s);
      const Vec2 v = (now - last) * float(1 / dt);
      last = now;
      if ((m.centre(way[next]) - now).length() < m.cell * 0.3f && next + 1 < way.size()) ++next;
      const Vec2 err = (m.centre(way[next]) - now) * (1 / m.cell);
      const Vec2 vc = v * (1 / m.cell);
      auto clamp1 = [](float x) { return std::max(-1.f, std::min(1.f, x)); };
      const float tx = clamp1(1.2f * err.x - 0.35f * vc.x), ty = clamp1(1.2f * err.y - 0.35f * vc.y);
      // Screen y runs down; a device tilted towards the child pulls the ball down (y < 0).
      ASSERT_EQ(s.play(at(0, "tilt " + std::to_string(tx) + " " + std::to_string(-ty) + " -0.8"), dt), "");
    }
    EXPECT_TRUE(s.game().won());
    expectOneWinAfterTheExit(s);
  }
}

TEST(MazeTiltPlay, EnteringTheExitTwiceWinsOnce) {
  MazeTestScene s(1, {1920, 1080, 7});
  s.start("Game7_MazeAccel");
  SceneObject& ball = *findByUniquePath(s.engine(), "Canvas/MazeArea/ball");
  const Vec3 exit = findByUniquePath(s.engine(), "Canvas/MazeArea/OUT")->position();
  const Vec3 entrance = findByUniquePath(s.engine(), "Canvas/MazeArea/IN")->position();
  for (int visit = 0; visit < 2; ++visit) {
    ball.setPosition(exit);
    s.rt.advance(0.1);
    ball.setPosition(entrance);
    s.rt.advance(0.1);
  }
  expectOneWinAfterTheExit(s);
}

// Follows the ball cell by cell, one physics step a frame: it only ever
// moves between cells through open sides and never leaves the board.
struct WallWatch {
  const DumpedMaze& m;
  Cell was;
  int moves = 0;
  void check(MazeTestScene& s) {
    const std::optional<Cell> now = m.cellAt(ballNow(s));
    ASSERT_TRUE(now) << "the ball left the board";
    if (*now == was) return;
    ++moves;
    const Cell lo{std::min(was.row, now->row), std::min(was.col, now->col)};
    const Cell hi{std::max(was.row, now->row), std::max(was.col, now->col)};
    ASSERT_FALSE(m.route(was, *now, std::make_pair(lo, hi)).empty())
        << "crossed a wall from " << was.row << "," << was.col << " to " << now->row << "," << now->col;
    was = *now;
  }
};

TEST(MazeTiltPlay, HardTiltsNeverTakeTheBallThroughAWall) {
  MazeTestScene s(3, {1920, 1080, 11});
  s.start("Game7_MazeAccel");
  const DumpedMaze m = testing::readMaze(s.dump());
  WallWatch watch{m, *m.cellAt(ballNow(s))};
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> hard(-6, 6);
  for (int chunk = 0; chunk < 120; ++chunk) {
    // Every so often a violent shake, well past anything a child's hands do.
    const float boost = chunk % 10 == 9 ? 8.f : 1.f;
    ASSERT_EQ(s.play(at(0, "tilt " + std::to_string(hard(rng) * boost) + " " +
                               std::to_string(hard(rng) * boost) + " -0.5"),
                     0.001),
              "");
    for (int f = 0; f < 15; ++f) {
      s.rt.step(0.02);
      ASSERT_NO_FATAL_FAILURE(watch.check(s));
    }
  }
  EXPECT_GT(watch.moves, 40) << "the tilts should have rolled the ball about";
}

TEST(MazeTouchPlay, DraggingAcrossWallsNeverTakesTheBallThroughOne) {
  MazeTestScene s(3, {1920, 1080, 12});
  s.start("Game3_MazeTouch");
  const DumpedMaze m = testing::readMaze(s.dump());
  WallWatch watch{m, *m.cellAt(ballNow(s))};
  std::mt19937 rng(8);
  std::uniform_real_distribution<float> x(0, 1920), y(0, 1080);
  s.rt.down(0, ballNow(s));
  for (int chunk = 0; chunk < 150; ++chunk) {
    // Flung anywhere on the screen, then a slide along the way the ball might take.
    const Vec2 to{x(rng), y(rng)};
    s.rt.move(0, to);
    for (int f = 0; f < 10; ++f) {
      s.rt.step(0.02);
      ASSERT_NO_FATAL_FAILURE(watch.check(s));
    }
    const std::vector<Cell> next = m.neighbours(watch.was);
    s.rt.move(0, m.centre(next[std::size_t(chunk) % next.size()]));
    for (int f = 0; f < 15; ++f) {
      s.rt.step(0.02);
      ASSERT_NO_FATAL_FAILURE(watch.check(s));
    }
  }
  s.rt.up(0, {0, 0});
  EXPECT_GT(watch.moves, 40);
}

}  // namespace
}  // namespace wumbly
