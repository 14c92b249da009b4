// Saving a painting: the names, two saves in one second, and the failures
// that must end the save and say so (a gallery that cannot be written, no
// canvas), instead of leaving the overlay up for ever.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "games/paint/game4_paint.h"
#include "games/paint/paint_test_scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/runner/recording_host.h"
#include "platform/ui/ui.h"

namespace wumbly {
namespace {

using testing::PaintTestScene;

std::time_t localTime(int y, int mo, int d, int h, int mi, int s) {
  std::tm t{};
  t.tm_year = y - 1900;
  t.tm_mon = mo - 1;
  t.tm_mday = d;
  t.tm_hour = h;
  t.tm_min = mi;
  t.tm_sec = s;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

TEST(Game4PaintNames, ThePhotoNameIsTheLocalTimeAndTheDirectoryIsUnderTheData) {
  EXPECT_EQ(Game4_Paint::getPhotoName(localTime(2024, 5, 1, 9, 7, 3)), "picture_2024-05-01_09-07-03.png");
  RecordingDevice device("/data/app", nullptr);
  EXPECT_EQ(Game4_Paint::getPhotoDirectory(device).string(), "/data/app/screenshots/");
}

struct Game4PaintSaveTest : ::testing::Test {
  PaintTestScene scene;
  EngineRunner& rt = scene.rt();
  const std::time_t noon = localTime(2024, 5, 1, 12, 0, 0);

  Game4PaintSaveTest() {
    scene.start();
    scene.game().wallClock = [this] { return noon; };
  }
  std::string label() { return scene.engine().find("Canvas/loadingLayout/txtSaving")->get<Text>()->text; }
  bool overlayUp() { return scene.engine().find("Canvas/loadingLayout")->activeSelf(); }
  int scans() {
    int n = 0;
    for (auto& c : static_cast<RecordingHost&>(scene.engine().host()).calls) n += c.method == "sendBroadcast";
    return n;
  }
  void save() {
    scene.game().onClickSave();
    rt.step();
  }
  // The log line that starts with `prefix`, or empty.
  std::string loggedLine(const std::string& prefix) const {
    for (auto& h : scene.fx.happened)
      if (h.kind == "log" && h.text.rfind(prefix, 0) == 0) return h.text;
    return {};
  }
};

TEST_F(Game4PaintSaveTest, SavesInTheSameSecondEachKeepTheirOwnFile) {
  const auto gallery = scene.device->picturesDirectory();
  save();
  EXPECT_TRUE(overlayUp());
  EXPECT_EQ(label(), "Ok!");
  rt.advance(1.6);
  EXPECT_FALSE(overlayUp());
  // Paint something so the second picture differs, then save in the same second.
  scene.canvas().surface().strokeSegment({100, 100}, {400, 100}, 10, {0, 0, 0, 255});
  save();
  // A working copy left behind by an earlier, failed save takes the next number too.
  std::filesystem::create_directories(scene.device->dataDirectory() / "screenshots");
  {
    std::ofstream(scene.device->dataDirectory() / "screenshots" / "picture_2024-05-01_12-00-00_3.png") << "x";
  }
  rt.advance(1.6);
  save();
  EXPECT_TRUE(std::filesystem::exists(gallery / "picture_2024-05-01_12-00-00.png"));
  EXPECT_TRUE(std::filesystem::exists(gallery / "picture_2024-05-01_12-00-00_2.png"));
  EXPECT_TRUE(std::filesystem::exists(gallery / "picture_2024-05-01_12-00-00_4.png"));
  EXPECT_NE(std::filesystem::file_size(gallery / "picture_2024-05-01_12-00-00.png"),
            std::filesystem::file_size(gallery / "picture_2024-05-01_12-00-00_2.png"));
  EXPECT_EQ(scans(), 3);
  // Both folders are made by the first save and reused after.
  int made = 0;
  for (auto& h : scene.fx.happened)
    made += h.kind == "log" && (h.text == "Create" || h.text == "Create path_final");
  EXPECT_EQ(made, 2);
  // The trace names every file written, the gallery copies included.
  int files = 0;
  for (auto& h : scene.fx.happened) files += h.kind == "file";
  EXPECT_EQ(files, 6);
}

TEST_F(Game4PaintSaveTest, EachSaveStartsFromTheWaitingTextAndPressesDuringASaveAreIgnored) {
  save();
  ASSERT_EQ(label(), "Ok!");
  // Saving again while "Ok!" still shows: the label starts over and the
  // earlier confirmation does not close this save's overlay.
  rt.advance(1.0);
  scene.game().onClickSave();
  EXPECT_EQ(label(), "...");
  scene.game().onClickSave();  // ignored: one save at a time
  rt.step();
  EXPECT_EQ(label(), "Ok!");
  rt.advance(0.7);
  EXPECT_TRUE(overlayUp());
  rt.advance(1.0);
  EXPECT_FALSE(overlayUp());
  EXPECT_EQ(scans(), 2);
}

TEST_F(Game4PaintSaveTest, AGalleryThatCannotBeWrittenEndsTheSaveWithAShortError) {
  // /proc takes no new files, not even from root.
  scene.device->setPicturesDirectory("/proc/wumbly-gallery");
  save();
  EXPECT_FALSE(scene.game().IS_SAVING_PHOTO);
  EXPECT_EQ(label(), "Not saved");
  EXPECT_EQ(scans(), 0);
  EXPECT_TRUE(scene.fx.logged("Create path_final"));
  // With the system's reason, as a parent looking into the log needs it.
  EXPECT_THAT(loggedLine("Not saved: cannot create /proc/wumbly-gallery"),
              ::testing::MatchesRegex("Not saved: cannot create /proc/wumbly-gallery \\(.+\\); the picture "
                                      "stays in .*picture_2024-05-01_12-00-00.png"));
  rt.advance(1.6);
  EXPECT_FALSE(overlayUp());
  // The painting is not lost: the working copy stays.
  EXPECT_TRUE(std::filesystem::exists(scene.device->dataDirectory() / "screenshots" /
                                      "picture_2024-05-01_12-00-00.png"));

  // A folder that exists but refuses the move fails the same way, and the log says what the system said.
  scene.device->setPicturesDirectory("/proc");
  save();
  EXPECT_EQ(label(), "Not saved");
  bool reason = false;
  for (auto& h : scene.fx.happened)
    reason =
        reason || (h.kind == "log" && h.text.rfind("Not saved: cannot move it to /proc/", 0) == 0 &&
                   h.text.find(" (create: ") != std::string::npos);  // across volumes: the copy is refused
  EXPECT_TRUE(reason);
  EXPECT_FALSE(scene.game().IS_SAVING_PHOTO);
  EXPECT_EQ(scans(), 0);
  // And the next save to a good folder works, under a name of its own.
  scene.device->setPicturesDirectory(scene.device->dataDirectory() / "gallery");
  rt.advance(1.6);
  save();
  EXPECT_EQ(label(), "Ok!");
  EXPECT_EQ(scans(), 1);
  EXPECT_TRUE(
      std::filesystem::exists(scene.device->picturesDirectory() / "picture_2024-05-01_12-00-00_3.png"));
}

TEST_F(Game4PaintSaveTest, AWorkingCopyThatCannotBeWrittenIsNeitherScannedNorOk) {
  // A data directory where nothing can be made, even by root.
  scene.engine().setDevice(std::make_unique<RecordingDevice>("/proc/wumbly-data", &scene.engine().trace()));
  save();
  EXPECT_FALSE(scene.game().IS_SAVING_PHOTO);
  EXPECT_EQ(label(), "Not saved");
  EXPECT_EQ(scans(), 0);
  EXPECT_THAT(loggedLine("Not saved:"),
              ::testing::MatchesRegex("Not saved: cannot create /proc/wumbly-data/screenshots/ \\(.+\\)"));
  rt.advance(1.6);
  EXPECT_FALSE(overlayUp());
}

TEST_F(Game4PaintSaveTest, ASaveWithNoCanvasSaysSoAndEnds) {
  scene.game().canvas = nullptr;
  save();
  EXPECT_FALSE(scene.game().IS_SAVING_PHOTO);
  EXPECT_EQ(label(), "Not saved");
  rt.advance(1.6);
  EXPECT_FALSE(overlayUp());
  EXPECT_EQ(scans(), 0);
}

TEST(Game4PaintStart, AMissingCanvasIsLoggedBeforeTheFirstFrame) {
  testing::GameSceneFixture fx;
  fx.engine().scenes().add("Bare", [](Engine& e) { e.create("Game4_Paint").add<Game4_Paint>(); });
  fx.start("Bare");
  EXPECT_TRUE(fx.logged("Game4_Paint: the painting canvas is not assigned (Game4_Paint)"));
}

}  // namespace
}  // namespace wumbly
