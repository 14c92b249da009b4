// A child's painting is never lost: each page keeps its own while the game is
// open, a return and a restart find it again, a damaged kept file only starts
// its page blank, and what killed saves left behind is swept at start.
#include <gtest/gtest.h>

#include <fstream>

#include "games/paint/paint_pictures.h"
#include "games/paint/paint_test_scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui.h"
#include "round/shared_assets.h"

namespace wumbly {
namespace {

using testing::PaintTestScene;

void stroke(PaintTestScene& scene, Vec2 from, Vec2 to) {
  HeadlessRuntime& rt = scene.rt();
  rt.down(0, scene.onScreen(from.x, from.y));
  rt.step();
  rt.move(0, scene.onScreen(to.x, to.y));
  rt.step();
  rt.up(0, scene.onScreen(to.x, to.y));
  rt.step();
}

bool paintedAt(PaintTestScene& scene, int x, int y) {
  PaintSurface& s = scene.canvas().surface();
  return s.paint(x, y) != s.paper();
}

TEST(PaintKeepingTest, PagesTurnBothWaysAndEachKeepsItsPaintingThroughAReturnAndARestart) {
  testing::ScratchDir data;
  {
    PaintTestScene scene({1920, 1080, 1}, data.path());
    scene.start();
    stroke(scene, {300, 300}, {900, 300});
    // Five turns forward reach the blank page, a sixth comes round to the
    // first. The resources need not hold a page: the canvas holds the one it shows.
    for (int i = 0; i < 5; ++i) scene.tapPath("Canvas/PaintToolbar/btnNextPage");
    const auto& letGo = dynamic_cast<testing::SharedAssets&>(scene.engine().resources()).letGoes;
    EXPECT_EQ(letGo, paintPageNames());
    EXPECT_EQ(scene.canvas().surface().outline(), nullptr);
    stroke(scene, {300, 700}, {900, 700});
    scene.tapPath("Canvas/PaintToolbar/btnNextPage");
    EXPECT_TRUE(paintedAt(scene, 600, 300));
    EXPECT_FALSE(paintedAt(scene, 600, 700));
    scene.tapPath("Canvas/PaintToolbar/btnPreviousPage");  // back to the blank page's own painting
    EXPECT_TRUE(paintedAt(scene, 600, 700));
    EXPECT_FALSE(paintedAt(scene, 600, 300));
    // Leaving by the back button and coming back.
    scene.tapPath("Canvas/btnBack");
    scene.rt().step();
    scene.engine().scenes().load("Game4_Paint");
    scene.rt().step();
    scene.rt().step();
    EXPECT_TRUE(paintedAt(scene, 600, 300));
  }
  // A restart: a new engine on the same data directory.
  PaintTestScene again({1920, 1080, 1}, data.path());
  again.start();
  EXPECT_TRUE(paintedAt(again, 600, 300));
  again.tapPath("Canvas/PaintToolbar/btnPreviousPage");
  EXPECT_TRUE(paintedAt(again, 600, 700));
  EXPECT_TRUE(std::filesystem::exists(data.path() / "paintings" / "paint_page_shapes.png"));
}

TEST(PaintKeepingTest, APaintingPausedIsOnDiskBeforeTheChildLeaves) {
  PaintTestScene scene;
  scene.start();
  stroke(scene, {300, 300}, {900, 300});
  const auto kept = scene.device->dataDirectory() / "paintings" / "paint_page_shapes.png";
  EXPECT_FALSE(std::filesystem::exists(kept));
  scene.rt().advance(2.1);
  EXPECT_TRUE(std::filesystem::exists(kept));  // a killed app loses nothing painted before the pause
}

TEST(PaintKeepingTest, AnAppGoingOutOfSightKeepsTheStrokeAtOnce) {
  PaintTestScene scene;
  scene.start();
  stroke(scene, {300, 300}, {900, 300});
  scene.rt().advance(0.2);
  const auto kept = scene.device->dataDirectory() / "paintings" / "paint_page_shapes.png";
  scene.engine().applicationPaused(false);  // coming back keeps nothing by itself
  EXPECT_FALSE(std::filesystem::exists(kept));
  scene.engine().applicationPaused(true);  // a tab closed right after the stroke
  EXPECT_TRUE(std::filesystem::exists(kept));
}

TEST(PaintKeepingTest, ADamagedKeptPaintingStartsItsPageBlankAndTheGameGoesOn) {
  testing::ScratchDir data;
  std::filesystem::create_directories(data.path() / "paintings");
  std::ofstream(data.path() / "paintings" / "paint_page_shapes.png") << "\x89PNG not really";
  std::filesystem::create_directory(data.path() / "paintings" / "paint_page_cat.png");  // not even a file
  PaintTestScene scene({1920, 1080, 1}, data.path());
  scene.start();
  EXPECT_TRUE(scene.canvas().surface().blank());
  EXPECT_TRUE(
      scene.fx.logged("Kept painting damaged: paintings/paint_page_shapes.png; the page starts blank"));
  scene.tapPath("Canvas/PaintToolbar/btnNextPage");
  EXPECT_TRUE(scene.canvas().surface().blank());
  stroke(scene, {300, 300}, {900, 300});
  EXPECT_TRUE(paintedAt(scene, 600, 300));
}

TEST(PaintKeepingTest, WhatKilledSavesLeftIsSweptAtStart) {
  testing::ScratchDir data;
  const auto shots = data.path() / "screenshots", gallery = data.path() / "gallery";
  std::filesystem::create_directories(shots);
  std::filesystem::create_directories(gallery);
  // Process 999999999 is never alive; our own process is.
  const std::string dead = ".999999999.tmp", alive = "." + std::to_string(::getpid()) + ".tmp";
  std::ofstream(shots / ("picture_2024-05-01_12-00-00.png" + dead)) << "half";
  std::ofstream(gallery / ("picture_2024-05-01_12-00-00.png" + dead)) << "half";
  std::ofstream(gallery / ("picture_2024-05-01_12-00-01.png" + alive)) << "being written";
  std::ofstream(gallery / "holiday.jpg.999999999.tmp") << "not ours";
  std::ofstream(shots / "picture_2024-05-01_12-00-02.png") << "a whole picture whose move was cut off";
  PaintTestScene scene({1920, 1080, 1}, data.path());
  scene.start();
  EXPECT_FALSE(std::filesystem::exists(shots / ("picture_2024-05-01_12-00-00.png" + dead)));
  EXPECT_FALSE(std::filesystem::exists(gallery / ("picture_2024-05-01_12-00-00.png" + dead)));
  EXPECT_TRUE(std::filesystem::exists(gallery / ("picture_2024-05-01_12-00-01.png" + alive)));
  EXPECT_TRUE(std::filesystem::exists(gallery / "holiday.jpg.999999999.tmp"));
  EXPECT_FALSE(std::filesystem::exists(shots / "picture_2024-05-01_12-00-02.png"));
  EXPECT_TRUE(std::filesystem::exists(gallery / "picture_2024-05-01_12-00-02.png"));
}

struct PaintControlsTest : ::testing::Test {
  PaintTestScene scene;
  HeadlessRuntime& rt = scene.rt();
  PaintControlsTest() { scene.start(); }
  PaintSurface& page() { return scene.canvas().surface(); }
};

TEST_F(PaintControlsTest, ClearingAsksForAHoldAndCanBeUndone) {
  stroke(scene, {300, 300}, {900, 300});
  scene.tapPath("Canvas/PaintToolbar/btnClearPage");
  ASSERT_TRUE(scene.engine().find("Canvas/clearDialog")->activeSelf());
  // A tap on the tick is not enough.
  scene.tapPath("Canvas/clearDialog/btnClearYes");
  rt.step();
  EXPECT_TRUE(paintedAt(scene, 600, 300));
  // Holding it for a second is.
  const ScreenRect yes = screenRect(scene.engine(), *scene.engine().find("Canvas/clearDialog/btnClearYes"));
  rt.down(0, yes.centre());
  rt.advance(Game4_Paint::kClearHoldSeconds + 0.05);
  rt.up(0, yes.centre());
  rt.step();
  EXPECT_TRUE(page().blank());
  EXPECT_FALSE(scene.engine().find("Canvas/clearDialog")->activeSelf());
  scene.tapPath("Canvas/PaintToolbar/btnUndo");
  EXPECT_TRUE(paintedAt(scene, 600, 300));
  // The cross closes the question and changes nothing.
  scene.tapPath("Canvas/PaintToolbar/btnClearPage");
  scene.tapPath("Canvas/clearDialog/btnClearNo");
  EXPECT_FALSE(scene.engine().find("Canvas/clearDialog")->activeSelf());
  EXPECT_TRUE(paintedAt(scene, 600, 300));
}

TEST_F(PaintControlsTest, RedoPutsBackWhatUndoTookAndANewStrokeForgetsIt) {
  stroke(scene, {300, 300}, {900, 300});
  stroke(scene, {300, 600}, {900, 600});
  scene.tapPath("Canvas/PaintToolbar/btnUndo");
  scene.tapPath("Canvas/PaintToolbar/btnUndo");
  EXPECT_TRUE(page().blank());
  scene.tapPath("Canvas/PaintToolbar/btnRedo");
  EXPECT_TRUE(paintedAt(scene, 600, 300));
  EXPECT_FALSE(paintedAt(scene, 600, 600));
  scene.tapPath("Canvas/PaintToolbar/btnRedo");
  EXPECT_TRUE(paintedAt(scene, 600, 600));
  scene.tapPath("Canvas/PaintToolbar/btnUndo");
  stroke(scene, {300, 900}, {900, 900});
  scene.tapPath("Canvas/PaintToolbar/btnRedo");  // nothing left to redo
  EXPECT_FALSE(paintedAt(scene, 600, 600));
}

TEST_F(PaintControlsTest, StampsPressTheStickerAtTheBrushSizeWithTheirSoundAndUndo) {
  scene.tapPath("Canvas/PaintToolbar/btnStamp");
  scene.tapPath("Canvas/PaintToolbar/btnStamp");  // the next sticker
  EXPECT_EQ(scene.canvas().stickerIndex(), 1);
  rt.tap(scene.onScreen(600, 500));
  rt.step();
  EXPECT_FALSE(page().blank());
  EXPECT_EQ(scene.fx.heard("paint/sound_stamp"), 1);
  // Within the sticker's square at the medium brush, nothing outside it.
  const float half = scene.canvas().brushSizes[1] * scene.canvas().stickerScale / 2;
  EXPECT_FALSE(paintedAt(scene, int(600 + half + 4), 500));
  scene.tapPath("Canvas/PaintToolbar/btnUndo");
  EXPECT_TRUE(page().blank());
  scene.tapPath("Canvas/PaintToolbar/btnBrush");
  stroke(scene, {300, 300}, {900, 300});
  EXPECT_EQ(scene.fx.heard("paint/sound_brush"), 1);
}

TEST_F(PaintControlsTest, ASecondSaveIsTakenWhileTheFirstSaysOk) {
  scene.tapPath("Canvas/PaintToolbar/btnSave");
  rt.step();
  auto* label = scene.engine().find("Canvas/loadingLayout/txtSaving")->get<Text>();
  ASSERT_EQ(label->text, "Ok!");
  rt.advance(0.5);
  scene.tapPath("Canvas/PaintToolbar/btnSave");
  rt.step();
  int files = 0;
  for (auto& f : std::filesystem::directory_iterator(scene.device->picturesDirectory()))
    files += f.is_regular_file();
  EXPECT_EQ(files, 2);
}

}  // namespace
}  // namespace wumbly
