// The camera's pinch and pan with the defaults: limits, speeds, finger counts.
#include "games/paint/pinch_zoom_camera.h"

#include <gtest/gtest.h>

#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/runner/engine_runner.h"

namespace wumbly {
namespace {

struct ZoomTest : ::testing::Test {
  EngineRunner rt{{1000, 800, 1}};
  Engine& e = rt.engine();
  Camera* cam = nullptr;
  PinchZoomCamera* zoom = nullptr;

  ZoomTest() {
    e.scenes().add("Z", [this](Engine& en) {
      SceneObject& o = en.create("Main Camera");
      cam = &o.add<Camera>();
      cam->orthographicSize = 50;
      zoom = &o.add<PinchZoomCamera>();
    });
    rt.start("Z");
    rt.step();
  }
  // Two fingers `from` pixels apart move to `to` apart in one frame.
  void pinch(float from, float to) {
    rt.down(1, {500 - from / 2, 400});
    rt.down(2, {500 + from / 2, 400});
    rt.step();
    rt.move(1, {500 - to / 2, 400});
    rt.move(2, {500 + to / 2, 400});
    rt.step();
    rt.up(1, {500 - to / 2, 400});
    rt.up(2, {500 + to / 2, 400});
    rt.step();
  }
  void drag(Vec2 by) {
    rt.down(0, {500, 400});
    rt.step();
    rt.move(0, {500 + by.x, 400 + by.y});
    rt.step();
    rt.up(0, {500 + by.x, 400 + by.y});
    rt.step();
  }
};

TEST_F(ZoomTest, PinchChangesTheSizeByTheDistanceWithinItsLimits) {
  pinch(100, 200);  // apart by 100: 50 - 50 = 0, clamped to 10
  EXPECT_FLOAT_EQ(cam->orthographicSize, 10);
  cam->orthographicSize = 50;
  pinch(200, 100);  // together by 100: 100
  EXPECT_FLOAT_EQ(cam->orthographicSize, 100);
  cam->orthographicSize = 50;
  pinch(200, 180);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 60);
  // A perspective camera changes its field of view instead.
  cam->orthographic = false;
  cam->fieldOfView = 60;
  pinch(100, 140);
  EXPECT_FLOAT_EQ(cam->fieldOfView, 40);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 60);
}

TEST_F(ZoomTest, OneFingerPansAgainstTheFingerWithinTheLimits) {
  drag({50, 0});
  EXPECT_FLOAT_EQ(cam->object().position().x, 0);  // the default limits are (0, 0)
  zoom->panLimitMin = {-10, -10};
  zoom->panLimitMax = {10, 10};
  drag({60, 0});  // 60 px in one frame step of 1/60 s: one unit, against the finger
  EXPECT_NEAR(cam->object().position().x, -1, 1e-4);
  EXPECT_NEAR(cam->object().position().y, 0, 1e-4);
  drag({-6000, 6000});  // far: clamped on both axes (screen y down is world y down)
  EXPECT_FLOAT_EQ(cam->object().position().x, 10);
  EXPECT_FLOAT_EQ(cam->object().position().y, 10);
  zoom->panEnabled = false;
  drag({300, 0});
  EXPECT_FLOAT_EQ(cam->object().position().x, 10);
}

TEST_F(ZoomTest, ThreeFingersNeitherPanNorZoom) {
  zoom->panLimitMin = {-10, -10};
  zoom->panLimitMax = {10, 10};
  for (int f = 0; f < 3; ++f) rt.down(f, {400.f + 100 * f, 400});
  rt.step();
  for (int f = 0; f < 3; ++f) rt.move(f, {300.f + 200 * f, 300});
  rt.step();
  EXPECT_FLOAT_EQ(cam->orthographicSize, 50);
  EXPECT_FLOAT_EQ(cam->object().position().x, 0);
  EXPECT_FLOAT_EQ(cam->object().position().y, 0);
}

}  // namespace
}  // namespace wumbly
