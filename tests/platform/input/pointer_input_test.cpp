// Desktop pointers as fingers: where the canvas sits in a window, and the
// phases the games read from a mouse or a touch screen.
#include "platform/input/pointer_input.h"

#include <gtest/gtest.h>

#include <vector>

#include "param_name.h"
#include "platform/core/scene_manager.h"
#include "platform/input/input.h"
#include "platform/render/canvas_viewport.h"
#include "platform/runner/engine_runner.h"
#include "platform/ui/screen.h"

namespace wumbly {
namespace {

struct Fit {
  int winW, winH, shapeW, shapeH;
  CanvasViewport expected;
};

class CanvasViewportTest : public ::testing::TestWithParam<Fit> {};

TEST_P(CanvasViewportTest, KeepsTheShapeCentredWithBars) {
  const Fit& f = GetParam();
  EXPECT_EQ(fitCanvas(f.winW, f.winH, f.shapeW, f.shapeH), f.expected);
}

// Where the shape does not match, the tighter side sets the scale and the rest is halved into
// bars, rounded down. A 720x1280 canvas in a 1280x720 window is scaled by 720/1280 to a width of
// 405, and (1280 - 405) / 2 = 437.5 becomes 437. A zero size on either side gives an all-zero
// rectangle.
INSTANTIATE_TEST_SUITE_P(
    Windows, CanvasViewportTest,
    ::testing::Values(Fit{1280, 720, 1280, 720, {0, 0, 1280, 720}},     // exact
                      Fit{1920, 1080, 1280, 720, {0, 0, 1920, 1080}},   // same shape, larger
                      Fit{1280, 1000, 1280, 720, {0, 140, 1280, 720}},  // too tall: bars above and below
                      Fit{2000, 720, 1280, 720, {360, 0, 1280, 720}},   // too wide: bars left and right
                      Fit{720, 1280, 720, 1280, {0, 0, 720, 1280}},     // portrait
                      Fit{1280, 720, 720, 1280, {437, 0, 405, 720}},  // portrait canvas in a landscape window
                      Fit{0, 720, 1280, 720, {0, 0, 0, 0}},           // minimised
                      Fit{1280, 720, 0, 0, {0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<Fit>& i) {
      const Fit& f = i.param;
      // gtest allows only letters, digits and underscores in these names and wants each to be
      // unique, so the text holds both sizes and goes through paramName.
      return testing::paramName(std::to_string(f.shapeW) + "x" + std::to_string(f.shapeH) + " in " +
                                std::to_string(f.winW) + "x" + std::to_string(f.winH));
    });

class PointerInputTest : public ::testing::Test {
 protected:
  // pointers_ takes the engine, so rt_ has to be declared before it. The viewport covers the whole
  // 1280x720 window, so in most tests only the y axis changes between window and canvas.
  PointerInputTest() : rt_({1280, 720, 1}), pointers_(rt_.engine()) {
    rt_.engine().scenes().add("Empty", [](Engine&) {});
    rt_.start("Empty");
    pointers_.setViewport({0, 0, 1280, 720});
  }
  // The touches of the next frame.
  std::vector<Touch> frame() {
    // Steps first, so whatever was reported since the last frame is in the result. The list is
    // returned by value and stays as it was when later frames run.
    rt_.step();
    return rt_.engine().input().touches();
  }
  EngineRunner rt_;
  PointerInput pointers_;
};

TEST_F(PointerInputTest, MouseIsFingerZeroThroughEveryPhase) {
  pointers_.mouseDown({100, 100});
  auto t = frame();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].fingerId, 0);
  EXPECT_EQ(t[0].phase, TouchPhase::Began);
  // Window y runs downwards and canvas y upwards: 720 - 100 = 620.
  EXPECT_EQ(t[0].position, (Vec2{100, 620})) << "lower-left origin";

  t = frame();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(t[0].deltaPosition, (Vec2{0, 0}));

  // Two moves within one frame come out as one touch: from (100, 620) to (130, 630) is a delta of
  // (30, 10).
  pointers_.mouseMove({110, 95});
  pointers_.mouseMove({130, 90});
  t = frame();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].phase, TouchPhase::Moved);
  EXPECT_EQ(t[0].deltaPosition, (Vec2{30, 10})) << "the whole movement of the frame";

  pointers_.mouseUp({130, 90});
  t = frame();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].phase, TouchPhase::Ended);
  // An ended touch is listed for one frame only, while the mouse position below stays where it was
  // last reported.
  EXPECT_TRUE(frame().empty());
  EXPECT_EQ(rt_.engine().input().mousePosition(), (Vec2{130, 630}));
}

TEST_F(PointerInputTest, MovingWithoutAButtonIsNoTouch) {
  pointers_.mouseMove({50, 50});
  pointers_.mouseUp({50, 50});
  EXPECT_TRUE(frame().empty());
  EXPECT_EQ(rt_.engine().input().mousePosition(), (Vec2{50, 670}));
}

TEST_F(PointerInputTest, LetterboxBarsAndScreenDensityMapToTheCanvas) {
  // A 1280x840 window (2560x1680 drawable pixels) with the canvas between bars.
  pointers_.setViewport(fitCanvas(2560, 1680, 1280, 720), 2);
  rt_.engine().screen().setSize(2560, 1440);
  pointers_.mouseDown({640, 15});  // on the top bar: ignored
  EXPECT_TRUE(frame().empty());
  pointers_.mouseDown({640, 420});  // window centre
  auto t = frame();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].position, (Vec2{1280, 720}));
}

TEST_F(PointerInputTest, TouchFingersGetTheirOwnIdsAndFreeIdsAreReused) {
  // Finger positions are fractions of the window: 0.25 of 1280 is 320 and 0.5 of 720 is 360. The
  // system's large ids are mapped to small ones from 1 up, as 0 is the mouse.
  pointers_.fingerDown(9001, {0.25f, 0.5f});
  pointers_.fingerDown(9002, {0.75f, 0.5f});
  auto t = frame();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].fingerId, 1);
  EXPECT_EQ(t[0].position, (Vec2{320, 360}));
  EXPECT_EQ(t[1].fingerId, 2);
  pointers_.fingerUp(9001, {0.25f, 0.5f});
  // This frame reports finger 1 as ended; only then is its id free for the next finger.
  frame();
  pointers_.fingerDown(9003, {0.5f, 0.5f});
  t = frame();
  ASSERT_EQ(t.size(), 2u);
  bool reused = false;
  // Searches the whole list, so the test does not depend on whether the new finger comes before or
  // after the one still down.
  for (const Touch& x : t) reused = reused || (x.fingerId == 1 && x.phase == TouchPhase::Began);
  EXPECT_TRUE(reused);
}

TEST_F(PointerInputTest, LosingFocusCancelsFingersStillDown) {
  pointers_.mouseDown({10, 10});
  pointers_.fingerDown(5, {0.5f, 0.5f});
  frame();
  pointers_.cancelAll();
  auto t = frame();
  ASSERT_EQ(t.size(), 2u);
  for (const Touch& x : t) EXPECT_EQ(x.phase, TouchPhase::Canceled);
  // cancelAll has already let go of the button, so this release must not produce a second end for
  // the same touch.
  pointers_.mouseUp({10, 10});  // the release after focus came back is nothing
  EXPECT_TRUE(frame().empty());
}

}  // namespace
}  // namespace wumbly
