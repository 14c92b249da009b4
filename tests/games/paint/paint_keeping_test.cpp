// A child's painting is never lost: each page keeps its own while the game is
// open, a return and a restart find it again, a kept file that cannot be read
// is never written over and a damaged one is kept aside, and what killed
// saves left behind is swept at start.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <fstream>
#include <functional>

#include "games/paint/paint_pictures.h"
#include "games/paint/paint_test_scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/io/png.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui.h"
#include "round/shared_assets.h"

namespace wumbly {
namespace {

using testing::PaintTestScene;

void stroke(PaintTestScene& scene, Vec2 from, Vec2 to) {
  EngineRunner& rt = scene.rt();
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

// What may stand in a page's kept file, and what becomes of it. One that
// cannot be read now may hold a fine painting out of reach: it is left as it
// is, and the page's new painting lives only while the game is open. A
// damaged one is moved aside as ".damaged" and the next keep writes afresh.
// Either way the page starts blank, says so in the log, and paints.
enum class Fate { LeftAlone, MovedAside };
struct KeptFileCase {
  const char* what;
  Fate fate;
  std::function<void(const std::filesystem::path&)> make;
};

std::vector<std::uint8_t> pngOf(int w, int h) {
  Picture p("", w, h);
  std::fill(p.rgba.begin(), p.rgba.end(), std::uint8_t(200));
  return *encodePng(p);
}
void writeFile(const std::filesystem::path& f, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(f, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
}
std::vector<std::uint8_t> readFile(const std::filesystem::path& f) {
  std::ifstream in(f, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
// A PNG whose header announces 8192 x 8192 (the whole of such a file, 261 KB,
// would inflate to 268 MB): the header of a small one with its size changed.
std::vector<std::uint8_t> hugePng() {
  std::vector<std::uint8_t> bytes = pngOf(2, 2);
  for (int at : {16, 20}) bytes[at + 2] = 0x20, bytes[at + 3] = 0;  // width, height: 0x2000
  const std::uint32_t crc = std::uint32_t(::crc32(0L, &bytes[12], 17));
  for (int i = 0; i < 4; ++i) bytes[29 + i] = std::uint8_t(crc >> (24 - 8 * i));
  return bytes;
}

const KeptFileCase kKeptFileCases[] = {
    {"a folder", Fate::LeftAlone, [](const auto& f) { std::filesystem::create_directory(f); }},
    {"a FIFO", Fate::LeftAlone, [](const auto& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
    {"a link to /dev/zero", Fate::LeftAlone,
     [](const auto& f) { std::filesystem::create_symlink("/dev/zero", f); }},
    {"no permission", Fate::LeftAlone,
     [](const auto& f) {
       writeFile(f, pngOf(1920, 1080));
       std::filesystem::permissions(f, std::filesystem::perms::none);
     }},
    {"empty", Fate::MovedAside, [](const auto& f) { writeFile(f, {}); }},
    {"cut short", Fate::MovedAside,
     [](const auto& f) {
       auto bytes = pngOf(1920, 1080);
       bytes.resize(bytes.size() / 2);
       writeFile(f, bytes);
     }},
    {"a byte flipped", Fate::MovedAside,
     [](const auto& f) {
       auto bytes = pngOf(1920, 1080);
       bytes[bytes.size() / 2] ^= 0x10;
       writeFile(f, bytes);
     }},
    {"another size", Fate::MovedAside, [](const auto& f) { writeFile(f, pngOf(100, 60)); }},
    {"8192 x 8192", Fate::MovedAside, [](const auto& f) { writeFile(f, hugePng()); }},
    {"over 64 MB", Fate::MovedAside,
     [](const auto& f) {
       writeFile(f, pngOf(1920, 1080));
       std::filesystem::resize_file(f, (std::uintmax_t(64) << 20) + 1);  // sparse: costs no disk
     }},
};

// The game on a data directory whose page kept file `c` made: the page
// starts blank with one log line and paints, and keeps its painting while
// the game is open.
void playOnTheKeptFile(const KeptFileCase& c, const std::filesystem::path& data) {
  PaintTestScene scene({1920, 1080, 1}, data);
  scene.start();
  EXPECT_TRUE(scene.canvas().surface().blank());
  const std::string prefix =
      std::string(c.fate == Fate::LeftAlone ? "Kept painting not read: " : "Kept painting damaged: ") +
      "paintings/paint_page_shapes.png (";
  const std::string ending = c.fate == Fate::LeftAlone
                                 ? "the file is left as it is: this page is kept only until the game closes"
                                 : "moved it aside as paintings/paint_page_shapes.png.damaged, and the page "
                                   "starts blank";
  int lines = 0;
  for (auto& h : scene.fx.happened)
    lines += h.kind == "log" && h.text.rfind(prefix, 0) == 0 && h.text.size() > ending.size() &&
             h.text.compare(h.text.size() - ending.size(), ending.size(), ending) == 0;
  EXPECT_EQ(lines, 1);
  stroke(scene, {300, 300}, {900, 300});
  scene.rt().advance(2.1);  // kept after the pause
  scene.tapPath("Canvas/PaintToolbar/btnNextPage");
  scene.tapPath("Canvas/PaintToolbar/btnPreviousPage");
  EXPECT_TRUE(paintedAt(scene, 600, 300)) << "the page keeps its painting while the game is open";
}

// Root reads a file whatever its mode, so a file without permission is met
// as a user meets it: the game plays in a child process that has become
// "nobody", on a data directory anyone may write (and so rename over).
void playAsNobody(const KeptFileCase& c, const std::filesystem::path& data) {
  for (const auto& d : {data, data / "paintings"})
    std::filesystem::permissions(d, std::filesystem::perms::all);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    playOnTheKeptFile(c, data);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game as nobody: status " << status;
}

TEST(PaintKeepingTest, AKeptFileThatCannotBeReadIsLeftAloneAndADamagedOneMovedAside) {
  for (const KeptFileCase& c : kKeptFileCases) {
    SCOPED_TRACE(c.what);
    testing::ScratchDir data;
    const auto dir = data.path() / "paintings", kept = dir / "paint_page_shapes.png";
    const auto aside = dir / "paint_page_shapes.png.damaged";
    std::filesystem::create_directories(dir);
    c.make(kept);
    const auto before = std::filesystem::symlink_status(kept).type();
    const std::vector<std::uint8_t> bytesBefore =
        before == std::filesystem::file_type::regular ? readFile(kept) : std::vector<std::uint8_t>{};
    if (std::string(c.what) == "no permission" && ::geteuid() == 0)
      playAsNobody(c, data.path());
    else
      playOnTheKeptFile(c, data.path());
    if (c.fate == Fate::LeftAlone) {
      EXPECT_EQ(std::filesystem::symlink_status(kept).type(), before);
      if (before == std::filesystem::file_type::regular) {
        EXPECT_EQ(readFile(kept), bytesBefore);
      }
      EXPECT_FALSE(std::filesystem::exists(aside));
    } else {
      ASSERT_TRUE(std::filesystem::exists(aside));
      if (bytesBefore.size() < (std::size_t(1) << 20)) {
        EXPECT_EQ(readFile(aside), bytesBefore);
      }
      const std::optional<Picture> now = decodePng(readFile(kept));
      ASSERT_TRUE(now) << "the new painting is kept in a file of its own";
      EXPECT_EQ(now->width, 1920);
    }
  }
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
  EngineRunner& rt = scene.rt();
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

// A child who slides off the tick has changed their mind: the ring empties,
// and coming back onto the tick with the same finger does not start it again.
TEST_F(PaintControlsTest, AFingerThatSlidesOffTheTickCancelsTheWipe) {
  stroke(scene, {300, 300}, {900, 300});
  scene.tapPath("Canvas/PaintToolbar/btnClearPage");
  SceneObject* tick = scene.engine().find("Canvas/clearDialog/btnClearYes");
  const ScreenRect yes = screenRect(scene.engine(), *tick);
  const Vec2 off{yes.centre().x, yes.centre().y + yes.h * 2};
  ASSERT_NE(scene.engine().events().pressTarget(off), tick);
  Image* ring = scene.game().clearHold;
  rt.down(0, yes.centre());
  rt.advance(Game4_Paint::kClearHoldSeconds / 2);
  rt.move(0, off);
  rt.advance(Game4_Paint::kClearHoldSeconds);
  EXPECT_TRUE(paintedAt(scene, 600, 300));
  EXPECT_EQ(ring->fillAmount(), 0.f);
  rt.move(0, yes.centre());
  rt.advance(Game4_Paint::kClearHoldSeconds + 0.05);
  rt.up(0, yes.centre());
  rt.step();
  EXPECT_TRUE(paintedAt(scene, 600, 300)) << "the same finger back on the tick does not wipe";
  // A new hold still does.
  rt.down(0, yes.centre());
  rt.advance(Game4_Paint::kClearHoldSeconds + 0.05);
  rt.up(0, yes.centre());
  rt.step();
  EXPECT_TRUE(page().blank());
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
