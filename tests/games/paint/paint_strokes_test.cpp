// Strokes as a child makes them: one press after another as fast as a
// finger (or the mouse) lifts and lands again, a second finger landing before
// the first has lifted, a zigzag drawn through a slow frame.
#include <gtest/gtest.h>

#include "games/paint/paint_test_scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"

namespace wumbly {
namespace {

using testing::PaintTestScene;

struct LiftAndPress {
  const char* name;
  int gapFrames;      // frames between the lift and the next press (-1: in the lift's frame)
  bool otherFinger;   // the next stroke is another finger's (a touch screen)
  int overlapFrames;  // that finger lands this many frames before the first lifts
};

class LiftAndPressTest : public ::testing::TestWithParam<LiftAndPress> {};

TEST_P(LiftAndPressTest, EveryStrokeSurvives) {
  const LiftAndPress c = GetParam();
  PaintTestScene scene;
  scene.start();
  EngineRunner& rt = scene.rt();
  PaintSurface& page = scene.canvas().surface();
  auto from = [&](int k) { return scene.onScreen(300, 200 + 300.f * float(k)); };
  auto to = [&](int k) { return scene.onScreen(800, 200 + 300.f * float(k)); };
  auto finger = [&](int k) { return c.otherFinger ? k % 2 : 0; };
  rt.down(finger(0), from(0));
  rt.step();
  for (int k = 0; k < 3; ++k) {
    rt.move(finger(k), to(k));
    rt.step();
    if (k < 2 && c.overlapFrames > 0) {
      rt.down(finger(k + 1), from(k + 1));
      for (int i = 0; i < c.overlapFrames; ++i) rt.step();
    }
    rt.up(finger(k), to(k));
    for (int i = 0; i < c.gapFrames; ++i) rt.step();
    if (k < 2 && c.overlapFrames == 0) rt.down(finger(k + 1), from(k + 1));
    rt.step();
  }
  rt.advance(0.2);
  for (int k = 0; k < 3; ++k)
    for (int x : {320, 550, 780})
      EXPECT_NE(page.paint(x, 200 + 300 * k), page.paper()) << "stroke " << k + 1 << " at x " << x;
  EXPECT_EQ(page.undoSteps(), 3);
  EXPECT_FALSE(scene.canvas().gesture());
}

INSTANTIATE_TEST_SUITE_P(Presses, LiftAndPressTest,
                         ::testing::Values(LiftAndPress{"InTheLiftsFrame", -1, false, 0},
                                           LiftAndPress{"TheNextFrame", 1, false, 0},
                                           LiftAndPress{"TwoFramesLater", 2, false, 0},
                                           LiftAndPress{"AnotherFingerInTheLiftsFrame", -1, true, 0},
                                           LiftAndPress{"AnotherFingerTheNextFrame", 1, true, 0},
                                           LiftAndPress{"AnotherFingerTwoFramesBeforeTheLift", 0, true, 2}),
                         [](const ::testing::TestParamInfo<LiftAndPress>& i) {
                           return std::string(i.param.name);
                         });

struct PaintStrokesTest : ::testing::Test {
  PaintTestScene scene;
  EngineRunner& rt = scene.rt();
  PaintSurface& page() { return scene.canvas().surface(); }
  PaintStrokesTest() { scene.start(); }
};

TEST_F(PaintStrokesTest, AZigzagSurvivesAFrameHeldForATenthOfASecond) {
  // Sixty moves a second, six of them while one frame takes 100 ms.
  rt.down(0, scene.onScreen(200, 300));
  rt.step();
  std::vector<Vec2> corners;
  for (int i = 1; i <= 6; ++i) corners.push_back({200.f + 100.f * float(i), i % 2 ? 700.f : 300.f});
  for (Vec2 c : corners) rt.move(0, scene.onScreen(c.x, c.y));
  rt.step(0.1);
  rt.up(0, scene.onScreen(corners.back().x, corners.back().y));
  rt.step();
  for (Vec2 c : corners) EXPECT_NE(page().paint(int(c.x), int(c.y)), page().paper()) << c.x;
  // A bar from the first point to the last would cross here; the zigzag does not.
  EXPECT_EQ(page().paint(450, 300), page().paper());
}

TEST_F(PaintStrokesTest, APinchTakesBackOnlyTheStrokeInProgress) {
  rt.down(0, scene.onScreen(300, 200));
  rt.step();
  rt.move(0, scene.onScreen(800, 200));
  rt.step();
  rt.up(0, scene.onScreen(800, 200));
  rt.step();
  rt.down(0, scene.onScreen(300, 600));
  rt.step();
  rt.move(0, scene.onScreen(800, 600));
  rt.down(1, scene.onScreen(1200, 600));
  rt.advance(PaintingCanvas::kGestureSeconds + EngineRunner::kStep);
  EXPECT_TRUE(scene.canvas().gesture());
  EXPECT_NE(page().paint(550, 200), page().paper());  // the finished stroke stays
  EXPECT_EQ(page().paint(550, 600), page().paper());  // the one under the pinch is gone
  EXPECT_EQ(page().undoSteps(), 1);
  // Nothing paints until both fingers are up.
  rt.move(0, scene.onScreen(300, 900));
  rt.up(1, scene.onScreen(1200, 600));
  rt.step();
  rt.move(0, scene.onScreen(800, 900));
  rt.step();
  rt.up(0, scene.onScreen(800, 900));
  rt.step();
  EXPECT_EQ(page().paint(550, 900), page().paper());
  EXPECT_FALSE(scene.canvas().gesture());
}

}  // namespace
}  // namespace wumbly
