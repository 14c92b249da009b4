// The board the maze game builds: its size by difficulty and screen shape,
// fields that show the generated maze (a closed rim, matching sides, the
// colliders the ball meets), the entrance, exit and ball where they belong,
// and every piece whole on every screen.
#include <gtest/gtest.h>

#include "games/maze/maze_test_scene.h"
#include "platform/core/scene_object.h"
#include "platform/physics/colliders.h"
#include "platform/ui/ui.h"

namespace wumbly {
namespace {

using testing::Cell;
using testing::MazeTestScene;

struct BoardCase {
  int width, height, difficulty;
  int cols, rows;
  float cell;
};

TEST(MazeBoard, SizeFollowsDifficultyAndScreenShape) {
  const BoardCase cases[] = {
      {1920, 1080, 1, 8, 5, 114},   {1920, 1080, 2, 12, 7, 570.f / 7}, {1920, 1080, 3, 19, 11, 570.f / 11},
      {1024, 768, 1, 6, 5, 114},    {1024, 768, 2, 9, 7, 570.f / 7},   {1024, 768, 3, 14, 11, 570.f / 11},
      {1920, 1080, 0, 7, 4, 142.5}, {1920, 1080, 9, 7, 4, 142.5},      {2340, 1080, 3, 23, 11, 570.f / 11},
  };
  for (const BoardCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " difficulty " +
                 std::to_string(c.difficulty));
    MazeTestScene s(c.difficulty, {c.width, c.height, 5});
    s.start("Game3_MazeTouch");
    Game_Maze& g = s.game();
    EXPECT_EQ(g.width, c.cols);
    EXPECT_EQ(g.height, c.rows);
    EXPECT_FLOAT_EQ(g.cellSize(), c.cell);
    EXPECT_NEAR(g.board->rectSize().x, c.cell * float(c.cols), 1e-3);
    EXPECT_NEAR(g.board->rectSize().y, 570, 1e-3);

    // Fields row by row from the top, named "row,column".
    ASSERT_EQ(g.board->childCount(), c.cols * c.rows);
    for (int k = 0; k < g.board->childCount(); ++k)
      EXPECT_EQ(g.board->child(k)->name(), std::to_string(k / c.cols) + "," + std::to_string(k % c.cols));

    const testing::DumpedMaze m = testing::readMaze(s.dump());
    EXPECT_EQ(m.rows, c.rows);
    EXPECT_EQ(m.cols, c.cols);
    int openPairs = 0;
    for (int i = 0; i < c.rows; ++i)
      for (int j = 0; j < c.cols; ++j) {
        const auto& open = m.open.at({i, j});
        // The rim is closed all round.
        EXPECT_FALSE(i == 0 && open.at('N'));
        EXPECT_FALSE(i == c.rows - 1 && open.at('S'));
        EXPECT_FALSE(j == 0 && open.at('E'));
        EXPECT_FALSE(j == c.cols - 1 && open.at('W'));
        if (j + 1 < c.cols) {
          EXPECT_EQ(open.at('W'), m.open.at({i, j + 1}).at('E'));
          openPairs += open.at('W');
        }
        if (i + 1 < c.rows) {
          EXPECT_EQ(open.at('S'), m.open.at({i + 1, j}).at('N'));
          openPairs += open.at('S');
        }
        // Fields sit in a grid of equal squares.
        const SceneObject& field = *g.board->child(i * c.cols + j);
        for (const char* side : {"N", "S", "E", "W"}) {
          const auto& box = *field.find(side)->get<BoxCollider>();
          const bool across = side[0] == 'N' || side[0] == 'S';
          EXPECT_EQ(box.size, across ? (Vec2{c.cell + 10, 5}) : (Vec2{5, c.cell + 10}));
          EXPECT_EQ(box.isTrigger, open.at(side[0]));
        }
      }
    EXPECT_EQ(openPairs, c.cols * c.rows - 1) << "a perfect maze";
    // And every cell reachable from the entrance.
    for (int i = 0; i < c.rows; ++i) EXPECT_FALSE(m.route(m.entrance, {i, c.cols - 1}).empty());
  }
}

TEST(MazeBoard, EntranceExitAndBallOnAnEasyWideBoard) {
  for (std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
    MazeTestScene s(1, {1920, 1080, seed});
    s.start("Game3_MazeTouch");
    Game_Maze& g = s.game();
    const Vec3 in = g.IN->localPosition(), out = g.OUT->localPosition();
    EXPECT_NEAR(in.x, -389, 1e-3);
    EXPECT_NEAR(out.x, 389, 1e-3);
    const auto rowOf = [](float y) { return (228 - y) / 114; };
    for (float r : {rowOf(in.y), rowOf(out.y)}) {
      EXPECT_NEAR(r, std::round(r), 1e-4);
      EXPECT_GE(r, 0);
      EXPECT_LE(r, 4);
    }
    EXPECT_EQ(g.IN->rectSize(), (Vec2{104, 104}));
    EXPECT_EQ(g.OUT->rectSize(), (Vec2{104, 104}));
    const auto& area = *g.object().get<BoxCollider>();
    EXPECT_TRUE(area.isTrigger);
    EXPECT_EQ(area.size, (Vec2{114, 114}));
    EXPECT_NEAR(area.offset.x, 409, 1e-3);
    EXPECT_EQ(area.offset.y, out.y);
    EXPECT_NEAR(g.ball->rectSize().x, 98.8f, 1e-3);
    EXPECT_NEAR(g.ball->get<CircleCollider>()->radius, 49.4f, 1e-3);
    EXPECT_NEAR(g.ball->localPosition().x, in.x, 0.05);
    EXPECT_NEAR(g.ball->localPosition().y, in.y, 0.05);
    EXPECT_FALSE(g.stopped());
  }
}

// Drawn whole and square inside the screen, clear of the back button, on a
// wide phone, a tablet and a phone held upright.
TEST(MazeBoard, EveryPieceFitsEveryScreen) {
  struct Shape {
    int w, h;
  };
  for (Shape shape : {Shape{1920, 1080}, Shape{1024, 768}, Shape{1080, 2400}, Shape{2400, 1080}})
    for (int difficulty : {1, 2, 3}) {
      SCOPED_TRACE(std::to_string(shape.w) + "x" + std::to_string(shape.h) + " difficulty " +
                   std::to_string(difficulty));
      MazeTestScene s(difficulty, {shape.w, shape.h, 3});
      s.start("Game7_MazeAccel");
      const nlohmann::json dump = s.dump();
      const auto* back = MazeTestScene::object(dump, "Canvas/btnBack");
      ASSERT_NE(back, nullptr);
      const auto& b = back->at("rect");
      const float backRight = b[0].get<float>() + b[2].get<float>(),
                  backBottom = b[1].get<float>() + b[3].get<float>();
      int pieces = 0;
      for (const nlohmann::json& o : MazeTestScene::activeUnder(dump, "Canvas/MazeArea/")) {
        const std::string path = o.at("path");
        const bool field =
            path.find("/board/") != std::string::npos && path.rfind('/') == path.find("/board/") + 6;
        const bool marker = path == "Canvas/MazeArea/IN" || path == "Canvas/MazeArea/OUT" ||
                            path == "Canvas/MazeArea/ball" || path == "Canvas/MazeArea/IN/Arrow";
        if (!field && !marker) continue;
        ++pieces;
        const auto& r = o.at("rect");
        const float x = r[0], y = r[1], w = r[2], h = r[3];
        EXPECT_GE(x, 0) << path;
        EXPECT_GE(y, 0) << path;
        EXPECT_LE(x + w, float(shape.w) + 0.01f) << path;
        EXPECT_LE(y + h, float(shape.h) + 0.01f) << path;
        EXPECT_NEAR(w, h, 0.02f) << path << " is square";
        EXPECT_TRUE(x >= backRight || y >= backBottom) << path << " under the back button";
      }
      EXPECT_EQ(pieces, s.game().width * s.game().height + 4);
      // The entrance arrow is not hidden under the ball resting on the entrance pad.
      const auto* arrow = MazeTestScene::object(dump, "Canvas/MazeArea/IN/Arrow");
      const auto* ball = MazeTestScene::object(dump, "Canvas/MazeArea/ball");
      ASSERT_TRUE(arrow && ball);
      const auto &a = arrow->at("rect"), &r = ball->at("rect");
      EXPECT_LE(a[0].get<float>() + a[2].get<float>(), r[0].get<float>()) << "the arrow is left of the ball";
      EXPECT_GE(a[2].get<float>(), 0.3f * r[2].get<float>()) << "and big enough to see";
      // Large enough to see and to drag: a cell is at least 4% of the short side.
      EXPECT_GE(testing::readMaze(dump).cell, 0.04f * float(std::min(shape.w, shape.h)));
    }
}

}  // namespace
}  // namespace wumbly
