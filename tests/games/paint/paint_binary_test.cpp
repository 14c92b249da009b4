// The whole program colours a shape and saves it: the window's picture shows
// the paint (the changed page reaches the screen), and the saved file is a
// PNG of the page's size with the painted pixels, under the data directory.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "games/kit/app_run.h"
#include "games/kit/game_scene_fixture.h"
#include "games/paint/paint_pictures.h"
#include "platform/io/png.h"
#include "platform/scratch_dir.h"
#include "platform/services/device.h"

namespace wumbly {
namespace {

// Runs the built program on scripted taps and judges it by what it leaves behind. The first test
// dumps the scene to find where the circle lies in the window, plays a fill and a save, then
// compares screenshots and the saved picture, whose path it takes from the trace. The second
// starts the binary through a shell with a file size limit and looks for the failure in the
// trace's log events.
Picture readPng(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return decodePng({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()})
      .value_or(Picture());
}

TEST(PaintBinaryTest, FillingTheCircleShowsOnScreenAndSavesAPng) {
  testing::ProgramRun run("--size 1280x720 --scene Game4_Paint");
  const auto d = run.dir();
  const nlohmann::json scene = run.dumpAt(0.2);
  ASSERT_FALSE(scene.is_discarded());
  const auto* page = testing::GameSceneFixture::object(scene, "PaintCanvas");
  ASSERT_NE(page, nullptr);
  const auto& r = page->at("rect");
  const PageShape circle = shapesPageShapes()[3];
  // The shape is in page pixels (1920 x 1080) and the rectangle in window pixels, so the position
  // is scaled as a fraction of the page: page x 960 lands at r[0] + r[2] / 2.
  const float x = r[0].get<float>() + circle.x / 1920.f * r[2].get<float>();
  const float y = r[1].get<float>() + circle.y / 1080.f * r[3].get<float>();

  std::ostringstream script;
  script << "0.2 tap @Canvas/PaintToolbar/btnFill\n"
         << "0.4 tap " << x << " " << y << "\n"
         << "0.6 tap @Canvas/PaintToolbar/btnSave\n";
  // The shots stand on either side of the fill at 0.4, and the second comes before the save at
  // 0.6, so nothing the save shows can be in it.
  const testing::Trace trace = run.play(script.str(), 1,
                                        "--screenshot 0.1:'" + (d / "before.png").string() +
                                            "' --screenshot 0.55:'" + (d / "after.png").string() + "'");
  const Picture before = readPng(d / "before.png"), after = readPng(d / "after.png");
  ASSERT_EQ(after.width, 1280);
  const std::uint8_t* was = before.pixel(int(x), int(y));
  const std::uint8_t* now = after.pixel(int(x), int(y));
  EXPECT_EQ(was[1], 255);  // white paper
  EXPECT_EQ(now[0], 229);  // the first crayon, red
  EXPECT_EQ(now[1], 57);

  std::string saved;
  // The last file event wins; with none, the path stays empty and the directory check below fails.
  for (const nlohmann::json& ev : trace.of("file")) saved = ev.at("path");
  ASSERT_EQ(std::filesystem::path(saved).parent_path(), d / "gallery");
  const Picture png = readPng(saved);
  ASSERT_EQ(png.width, 1920);
  ASSERT_EQ(png.height, 1080);
  EXPECT_EQ(png.pixel(circle.x, circle.y)[0], 229);
  // Near the corner green is still 255, where the crayon would have left 57: the fill did not run
  // out over the page.
  EXPECT_EQ(png.pixel(20, 20)[1], 255);
}

TEST(PaintBinaryTest, AFileSizeLimitFailsTheSaveWithItsReasonInsteadOfKillingTheApp) {
  testing::ScratchDir dir;
  const auto d = dir.path();
  std::ofstream(d / "play.txt") << "0.2 tap @Canvas/PaintToolbar/btnFill\n"
                                << "0.4 tap 330 185\n"
                                << "0.6 tap @Canvas/PaintToolbar/btnSave\n";
  // 40 blocks of 512 bytes: room for the trace, not for the picture.
  const std::string cmd = "ulimit -f 40; SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy exec '" +
                          std::string(WUMBLY_BINARY) + "' --headless --data-dir '" + d.string() +
                          "' --size 1280x720 --scene Game4_Paint --script '" + (d / "play.txt").string() +
                          "' --seconds 1 --trace '" + (d / "trace.jsonl").string() + "' >/dev/null 2>&1";
  const int status = std::system(("sh -c \"" + cmd + "\"").c_str());
  // Writing past the limit raises SIGXFSZ, which ends a process by default. Such a death shows up
  // here or, passed on by the outer shell, as a non-zero exit status.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  bool told = false;
  for (const nlohmann::json& ev : testing::readJsonLines(d / "trace.jsonl"))
    if (ev.at("event") == "log") {
      const std::string text = ev.at("text");
      // Searching backwards from position 0 can match only at the start, so this is a prefix test.
      told = told || (text.rfind("Not saved: cannot write ", 0) == 0 &&
                      text.find("File too large") != std::string::npos);
    }
  EXPECT_TRUE(told);
  for (const auto& f : std::filesystem::recursive_directory_iterator(d))
    EXPECT_NE(f.path().extension(), ".tmp") << f.path();
}

}  // namespace
}  // namespace wumbly
