// Playing the shapes game from outside, as a tester reads it: the prompt's
// front picture and the nine targets come from a dump, presses are script
// taps at their screen centres, and every time is the game clock's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "games/kit/game_scene_fixture.h"
#include "games/shapes/game5_shapes.h"
#include "games/shapes/shapes_scene.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui.h"

namespace wumbly {
namespace {

using testing::GameSceneFixture;

// "shapes/drawing/heart-red-stripes" and "shapes/toy/heart-red-stripes" name one shape.
std::string shapeOf(const std::string& picture) {
  return picture.substr(picture.rfind('/') + 1);
}

struct ShapesGame : ::testing::Test {
  GameSceneFixture f;
  explicit ShapesGame(Engine::Config config = {1280, 720, 3}) : f(config) {
    f.addGame(shapesGame());
    f.start("Game5_Shapes");
    // The first prompt comes with the next frame.
    f.rt.advance(0.1);
  }

  std::string prompted() const {
    const nlohmann::json d = f.dump();  // kept: object() points into it
    return shapeOf(GameSceneFixture::object(d, "Canvas/prompt/selectedElement")->at("image").at("sprite"));
  }
  // The active targets on the board, by the shape they show.
  std::map<std::string, nlohmann::json> targets() const {
    std::map<std::string, nlohmann::json> out;
    for (const nlohmann::json& o : GameSceneFixture::activeUnder(f.dump(), "Canvas/touch_list/"))
      out[shapeOf(o.at("image").at("sprite"))] = o;
    return out;
  }
  std::string tap(const nlohmann::json& target) const {
    const Vec2 c = GameSceneFixture::centre(target);
    return "0 tap " + std::to_string(c.x) + " " + std::to_string(c.y);
  }
  std::string rightTarget() const { return targets().at(prompted()).at("path"); }
  std::string wrongTarget() const {
    for (auto& [shape, o] : targets())
      if (shape != prompted()) return o.at("path");
    return {};
  }
  const Game5_Shapes& game() { return *f.engine().findFirstActive<Game5_Shapes>(); }
  SceneObject& find(const std::string& path) { return *findByUniquePath(f.engine(), path); }
  double now() { return f.engine().clock().time; }
  // When the last press with this sound was taken: the frame of its release.
  double heardAt(const std::string& clip) const {
    double at = -1;
    for (const auto& h : f.happened)
      if (h.kind == "sound" && h.text == clip) at = h.at;
    return at;
  }
};

TEST_F(ShapesGame, PlaysToTheWinLayerWithAWrongPressBeforeEachRightOne) {
  EXPECT_EQ(targets().size(), 9u) << "nine different shapes on the board";
  std::set<std::string> asked;
  double lastRight = 0;
  std::string emptyPlace;
  for (int round = 0; round < 9; ++round) {
    const std::string shape = prompted();
    EXPECT_TRUE(asked.insert(shape).second) << shape << " asked twice";
    const auto board = targets();
    ASSERT_EQ(board.size(), size_t(9 - round));
    ASSERT_TRUE(board.count(shape)) << shape << " is not on the board";
    // A wrong press first; the last shape is alone on the board, so there
    // the child presses the empty place of one already found, which does nothing.
    for (auto& [other, o] : board)
      if (other != shape) {
        ASSERT_EQ(f.play(tap(o), 0.05), "");
        break;
      }
    if (board.size() == 1) {
      ASSERT_EQ(f.play(emptyPlace, 0.05), "");
    }
    emptyPlace = tap(board.at(shape));
    ASSERT_EQ(f.play(tap(board.at(shape)), 0.05), "");
    lastRight = heardAt(round < 8 ? "sfx/right" : "sfx/complete");
    if (round < 8) {
      ASSERT_EQ(f.play("", 3.1), "");
    }
  }
  EXPECT_EQ(f.heard("sfx/wrong"), 8);
  EXPECT_EQ(f.heard("sfx/right"), 8);
  EXPECT_EQ(f.heard("sfx/complete"), 1);
  EXPECT_TRUE(f.logged("YOU WIN"));

  // The win layer 2.5 s after the ninth right press, and no tenth prompt.
  SceneObject& win = find("Canvas/WinLayer");
  f.rt.advance(2.4);
  EXPECT_FALSE(win.activeInHierarchy());
  f.rt.advance(0.2);
  EXPECT_TRUE(win.activeInHierarchy());
  EXPECT_EQ(game().promptsShown(), 9);
  for (const auto& h : f.happened)
    if (h.kind == "sound" && h.text == "sfx/win") {
      EXPECT_NEAR(h.at - lastRight, 2.5, 0.02);
    }
}

TEST_F(ShapesGame, ARightPressLocksInputForThreeSeconds) {
  const std::string first = prompted();
  ASSERT_TRUE(f.rt.tap(rightTarget()));
  const double pressed = heardAt("sfx/right");
  ASSERT_TRUE(game().stopped());
  const int wrongs = f.heard("sfx/wrong");
  // Presses in the lock do nothing, also on the growing target itself.
  f.rt.advance(1.0);
  for (auto& [shape, o] : targets()) ASSERT_EQ(f.play(tap(o), 0.05), "");
  EXPECT_EQ(f.heard("sfx/wrong"), wrongs);
  EXPECT_EQ(f.heard("sfx/right"), 1);
  EXPECT_EQ(prompted(), first);
  while (now() - pressed < 2.95) f.rt.step();
  EXPECT_TRUE(game().stopped());
  f.rt.advance(0.05);
  EXPECT_FALSE(game().stopped());
  EXPECT_NE(prompted(), first);
  EXPECT_EQ(game().promptsShown(), 2);
}

// Rotation read from the dump: how a tester sees the wobble.
float rotationOf(const GameSceneFixture& f, const std::string& path) {
  const nlohmann::json d = f.dump();
  return GameSceneFixture::object(d, path)->at("rotation").get<float>();
}

TEST_F(ShapesGame, AWrongPressWobblesFiveSwingsAndEndsUpright) {
  const std::string wrong = wrongTarget();
  ASSERT_TRUE(f.rt.tap(wrong));
  EXPECT_FALSE(game().stopped()) << "a wrong press never locks";
  std::vector<float> angles;
  for (int i = 0; i < 70; ++i) {
    angles.push_back(rotationOf(f, wrong));
    f.rt.step();
  }
  // The turning points: -7, 7, -7, 7, -7, then upright (the last one is
  // set upright in the frame it reaches -7, so a dump sees it a frame short).
  std::vector<float> extremes;
  for (size_t i = 1; i + 1 < angles.size(); ++i)
    if ((angles[i] - angles[i - 1]) * (angles[i + 1] - angles[i]) < 0) extremes.push_back(angles[i]);
  ASSERT_EQ(extremes.size(), 5u) << "five swings";
  for (size_t k = 0; k < extremes.size(); ++k) EXPECT_NEAR(extremes[k], k % 2 ? 7 : -7, 1.2) << k;
  for (float a : angles) EXPECT_LE(std::abs(a), 7.01f);
  EXPECT_EQ(angles.back(), 0);
  // The chain lasts 0.9 s: upright from about then on, not before.
  EXPECT_NE(angles[50], 0);
  EXPECT_EQ(angles[58], 0);
}

TEST_F(ShapesGame, ASecondWrongPressRestartsTheWobbleFromWhereItIs) {
  const std::string wrong = wrongTarget();
  ASSERT_TRUE(f.rt.tap(wrong));
  f.rt.advance(0.25);
  const float tilted = rotationOf(f, wrong);
  ASSERT_NE(tilted, 0);
  ASSERT_TRUE(f.rt.tap(wrong));
  EXPECT_EQ(f.heard("sfx/wrong"), 2);
  // The first chain would have ended 0.9 s after the first press; the new one runs on.
  f.rt.advance(0.55);
  EXPECT_NE(rotationOf(f, wrong), 0);
  f.rt.advance(0.4);
  EXPECT_EQ(rotationOf(f, wrong), 0) << "only the new chain sets it upright";
  // Another target wobbles on its own, at the same time as the first.
  std::string other;
  for (auto& [shape, o] : targets())
    if (shape != prompted() && o.at("path") != wrong) other = o.at("path");
  ASSERT_TRUE(f.rt.tap(wrong));
  ASSERT_TRUE(f.rt.tap(other));
  f.rt.advance(0.1);
  EXPECT_NE(rotationOf(f, wrong), 0);
  EXPECT_NE(rotationOf(f, other), 0);
}

TEST_F(ShapesGame, TheRightTargetGrowsHoldsShrinksAndIsGone) {
  const std::string right = rightTarget();
  ASSERT_TRUE(f.rt.tap(right));
  const double pressed = heardAt("sfx/right");
  const auto scaleAt = [&](double t) {
    while (now() - pressed < t - 1e-9) f.rt.step();
    const nlohmann::json d = f.dump();
    const nlohmann::json* o = GameSceneFixture::object(d, right);
    return std::pair{o->at("scale")[0].get<float>(), o->at("activeInHierarchy").get<bool>()};
  };
  EXPECT_NEAR(scaleAt(0.25).first, 1.25, 0.02);
  EXPECT_NEAR(scaleAt(0.55).first, 1.5, 1e-4);
  EXPECT_NEAR(scaleAt(1.9).first, 1.5, 1e-4) << "held";
  EXPECT_LT(scaleAt(2.2).first, 1.0) << "shrinking";
  EXPECT_FALSE(scaleAt(2.4).second) << "gone";
  // It was moved last among the targets, so it is drawn above the others.
  EXPECT_EQ(find(right).siblingIndex(), 8);
}

// At a low frame rate the drain of one prompt must not eat the next one.
struct ShapesAtTenFrames : ShapesGame {};

TEST_F(ShapesAtTenFrames, EachPromptStartsEmptyAndFillsOnce) {
  Image* front = find("Canvas/prompt/selectedElement").get<Image>();
  Image* back = find("Canvas/prompt/selectedElementBack").get<Image>();
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(f.rt.tap(rightTarget()));
    const int before = game().promptsShown();
    // Ten frames a second: the drain's fifty steps take five seconds.
    while (game().promptsShown() == before) f.rt.step(0.1);
    EXPECT_EQ(back->fillAmount(), 0) << "the back starts empty";
    EXPECT_EQ(front->fillAmount(), 0) << "the front starts empty";
    float last = 0;
    for (int i = 0; i < 70 && front->fillAmount() < 1; ++i) {
      f.rt.step(0.1);
      EXPECT_GE(front->fillAmount(), last) << "round " << round << " step " << i;
      last = front->fillAmount();
    }
    EXPECT_EQ(front->fillAmount(), 1);
    f.rt.advance(2, 0.1);
    EXPECT_EQ(front->fillAmount(), 1) << "nothing drains a prompt that was not answered";
  }
}

TEST_F(ShapesGame, ARightPressWhileThePromptFillsIsTakenAndTheFillGoesOn) {
  Image* front = find("Canvas/prompt/selectedElement").get<Image>();
  Image* back = find("Canvas/prompt/selectedElementBack").get<Image>();
  ASSERT_LT(front->fillAmount(), 0.5f);
  ASSERT_TRUE(f.rt.tap(rightTarget()));
  EXPECT_EQ(f.heard("sfx/right"), 1);
  const double pressed = heardAt("sfx/right");
  // The drawing finishes filling before the reveal drains it, 1.0 s after the press.
  while (now() - pressed < 0.98) f.rt.step();
  EXPECT_EQ(front->fillAmount(), 1);
  EXPECT_EQ(back->fillAmount(), 0);
  while (now() - pressed < 2.0) f.rt.step();
  EXPECT_EQ(front->fillAmount(), 0) << "drained, step for step with the back filling in";
  EXPECT_EQ(back->fillAmount(), 1);
}

TEST(ShapesBoardTest, NineDifferentShapesAndEachTargetAskedOnce) {
  for (std::uint64_t seed : {1u, 2u, 3u, 99u}) {
    GameSceneFixture f({1920, 1080, seed});
    f.addGame(shapesGame());
    f.start("Game5_Shapes");
    const Game5_Shapes& g = *f.engine().findFirstActive<Game5_Shapes>();
    std::vector<int> shapes = g.shapeOrder(), questions = g.questionOrder();
    std::sort(shapes.begin(), shapes.end());
    std::sort(questions.begin(), questions.end());
    for (int i = 0; i < 44; ++i) EXPECT_EQ(shapes[size_t(i)], i);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(questions[size_t(i)], i);
  }
}

}  // namespace
}  // namespace wumbly
