// Playing the paint game as a child would, with taps and drags on screen
// points found from a dump: colouring the shapes page with the fill and the
// brush, undoing, zooming with two fingers and saving.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "games/paint/paint_pictures.h"
#include "games/paint/paint_test_scene.h"
#include "platform/core/scene_object.h"
#include "platform/input/input.h"
#include "platform/io/png.h"
#include "platform/render/camera.h"

namespace wumbly {
namespace {

using testing::PaintTestScene;

struct PaintPlayTest : ::testing::Test {
  PaintTestScene scene;
  EngineRunner& rt = scene.rt();
  PaintPlayTest() { scene.start(); }
  int heard(const std::string& clip) const { return scene.fx.heard(clip); }
};

TEST_F(PaintPlayTest, FillingEveryShapeCelebratesEachOnceInThePaintColour) {
  scene.tapPath("Canvas/PaintToolbar/btnFill");
  scene.tapPath("Canvas/PaintToolbar/Palette/Colour3");  // yellow
  const auto& shapes = shapesPageShapes();
  // A tap on the paper around the shapes is no shape.
  rt.tap(scene.onScreen(40, 1040));
  rt.step();
  EXPECT_EQ(heard("sfx/complete"), 0);
  for (const PageShape& s : shapes) {
    rt.tap(scene.onScreen(float(s.x), float(s.y)));
    rt.step();
  }
  EXPECT_EQ(heard("sfx/complete"), 6);
  const nlohmann::json d = scene.fx.dump();
  const auto bursts = testing::GameSceneFixture::activeUnder(d, "ShapeCompleteEffect(Clone)");
  EXPECT_EQ(bursts.size(), 6u);
  // Filling a finished shape again, in another colour, is not celebrated.
  scene.tapPath("Canvas/PaintToolbar/Palette/Colour8");
  rt.tap(scene.onScreen(float(shapes[0].x), float(shapes[0].y)));
  rt.step();
  EXPECT_EQ(heard("sfx/complete"), 6);
  EXPECT_EQ(scene.canvas().surface().paint(shapes[0].x, shapes[0].y), (Rgba8{30, 99, 214, 255}));
  // The bursts go after five seconds.
  rt.advance(5.1);
  EXPECT_TRUE(testing::GameSceneFixture::activeUnder(scene.fx.dump(), "ShapeCompleteEffect(Clone)").empty());
}

TEST_F(PaintPlayTest, BrushStrokesPaintUnderTheLinesAndUndoTakesThemBack) {
  PaintSurface& page = scene.canvas().surface();
  // A fast stroke: three frames across most of the page.
  rt.down(0, scene.onScreen(200, 540));
  rt.step();
  rt.move(0, scene.onScreen(900, 560));
  rt.step();
  rt.move(0, scene.onScreen(1700, 540));
  rt.step();
  rt.up(0, scene.onScreen(1700, 540));
  rt.step();
  const Rgba8 red = PaintingCanvas::defaultPalette()[0];
  for (int x = 210; x < 1690; x += 20) {
    const int y = x < 900 ? 540 + (x - 200) * 20 / 700 : 560 - (x - 900) * 20 / 800;
    ASSERT_NE(page.paint(x, y), page.paper()) << x;
  }
  EXPECT_EQ(page.paint(1200, 550), red);
  // A second stroke, then two undos bring back the blank page.
  rt.down(0, scene.onScreen(300, 100));
  rt.step();
  rt.move(0, scene.onScreen(500, 100));
  rt.step();
  rt.up(0, scene.onScreen(500, 100));
  rt.step();
  scene.tapPath("Canvas/PaintToolbar/btnUndo");
  EXPECT_EQ(page.paint(400, 100), page.paper());
  EXPECT_EQ(page.paint(1200, 550), red);
  scene.tapPath("Canvas/PaintToolbar/btnUndo");
  EXPECT_EQ(page.paint(1200, 550), page.paper());
}

TEST_F(PaintPlayTest, TwoFingersZoomAndCarryTheViewWithoutPainting) {
  Camera* cam = Camera::main(scene.engine());
  const float fitted = cam->orthographicSize;
  const Vec2 mid = scene.onScreen(960, 540);
  rt.down(1, {mid.x - 100, mid.y});
  rt.down(2, {mid.x + 100, mid.y});
  // Two fingers down together for a moment are a gesture.
  rt.advance(PaintingCanvas::kGestureSeconds + EngineRunner::kStep);
  EXPECT_TRUE(scene.canvas().gesture());
  rt.move(1, {mid.x - 300, mid.y});
  rt.move(2, {mid.x + 300, mid.y});
  rt.step();
  EXPECT_LT(cam->orthographicSize, fitted);
  // The point between the fingers stays between them.
  const Vec2 now = scene.onScreen(960, 540);
  EXPECT_NEAR(now.x, mid.x, 2);
  EXPECT_NEAR(now.y, mid.y, 2);
  rt.up(1, {mid.x - 300, mid.y});
  rt.up(2, {mid.x + 300, mid.y});
  rt.step();
  EXPECT_EQ(scene.canvas().surface().undoSteps(), 0);  // nothing painted
  // Pinching far apart stops at the closest zoom; far together at the whole page.
  rt.down(1, {mid.x - 10, mid.y});
  rt.down(2, {mid.x + 10, mid.y});
  rt.advance(PaintingCanvas::kGestureSeconds + EngineRunner::kStep);
  rt.move(1, {mid.x - 900, mid.y});
  rt.move(2, {mid.x + 900, mid.y});
  rt.step();
  EXPECT_FLOAT_EQ(cam->orthographicSize, fitted / 6);
  rt.move(1, {mid.x, mid.y});
  rt.move(2, {mid.x + 1, mid.y});
  rt.step();
  EXPECT_FLOAT_EQ(cam->orthographicSize, fitted);
}

TEST_F(PaintPlayTest, TheMouseWheelZoomsAboutThePointer) {
  Camera* cam = Camera::main(scene.engine());
  const float fitted = cam->orthographicSize;
  const Vec2 at = scene.onScreen(400, 300);
  scene.engine().input().setMousePosition(rt.toEngine(at));
  scene.engine().input().addMouseScroll(2);
  rt.step();
  EXPECT_NEAR(cam->orthographicSize, fitted * 0.85f * 0.85f, 1e-3);
  const Vec2 now = scene.onScreen(400, 300);
  EXPECT_NEAR(now.x, at.x, 1);
  EXPECT_NEAR(now.y, at.y, 1);
  rt.step();  // the wheel's count is for one frame
  EXPECT_NEAR(cam->orthographicSize, fitted * 0.85f * 0.85f, 1e-3);
}

TEST_F(PaintPlayTest, TracingThePathPageLightsTheTilesAndGoingBackTakesTheLastStepOff) {
  scene.tapPath("Canvas/PaintToolbar/btnNextPage");
  for (int i = 0; i < 3; ++i) scene.tapPath("Canvas/PaintToolbar/btnNextPage");
  ASSERT_EQ(pictureName(scene.canvas().surface().outline()), kPathPageName);
  Engine& e = scene.engine();
  auto lit = [&](const std::string& path) { return e.find("PathTiles/" + path)->activeSelf(); };
  // Tiles A1 A2 A3 lie 300 page pixels apart from (360, 240).
  rt.down(0, scene.onScreen(360, 240));
  rt.step();
  rt.move(0, scene.onScreen(660, 240));
  rt.step();
  rt.move(0, scene.onScreen(660, 540));  // down onto B2
  rt.step();
  EXPECT_TRUE(lit("A1/center") && lit("A2/center") && lit("B2/center"));
  EXPECT_TRUE(lit("A1/right") && lit("A2/left") && lit("A2/down") && lit("B2/up"));
  EXPECT_FALSE(lit("A3/center"));
  rt.move(0, scene.onScreen(660, 240));  // back up
  rt.step();
  EXPECT_FALSE(lit("B2/center") || lit("B2/up") || lit("A2/down"));
  EXPECT_TRUE(lit("A2/center") && lit("A1/right"));
  rt.up(0, scene.onScreen(660, 240));
  rt.step();
  // Other pages hide the tiles.
  scene.tapPath("Canvas/PaintToolbar/btnNextPage");
  EXPECT_FALSE(e.find("PathTiles")->activeSelf());
}

TEST_F(PaintPlayTest, SavingWritesThePaintingAsAPngIntoTheGallery) {
  scene.tapPath("Canvas/PaintToolbar/btnFill");
  const PageShape& circle = shapesPageShapes()[3];
  rt.tap(scene.onScreen(float(circle.x), float(circle.y)));
  scene.tapPath("Canvas/PaintToolbar/btnSave");
  rt.step();
  const auto gallery = scene.device->picturesDirectory();
  ASSERT_TRUE(std::filesystem::is_directory(gallery));
  std::vector<std::filesystem::path> files;
  for (auto& f : std::filesystem::directory_iterator(gallery)) files.push_back(f.path());
  ASSERT_EQ(files.size(), 1u);
  std::ifstream in(files[0], std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const Picture saved = decodePng(bytes).value_or(Picture());
  ASSERT_EQ(saved.width, 1920);
  ASSERT_EQ(saved.height, 1080);
  EXPECT_EQ(saved.rgba, scene.canvas().screenshot(0)->rgba);
  const std::uint8_t* middle = saved.pixel(circle.x, circle.y);
  const Rgba8 red = PaintingCanvas::defaultPalette()[0];
  EXPECT_EQ((Rgba8{middle[0], middle[1], middle[2], middle[3]}), red);
  // The working copy was moved, not copied.
  EXPECT_TRUE(std::filesystem::is_empty(scene.device->dataDirectory() / "screenshots"));
  EXPECT_EQ(heard("paint/shutter"), 1);
}

}  // namespace
}  // namespace wumbly
