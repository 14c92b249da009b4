// The whole program plays connect-the-dots: a dump tells where the first
// picture's dots are; a script dragging one finger through them, run on a
// fresh data directory, has to speak every number, complete the picture and
// store the next level.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "games/kit/app_run.h"
#include "games/kit/game_scene_fixture.h"
#include "platform/scratch_dir.h"

namespace wumbly {
namespace {

using testing::GameSceneFixture;

const std::string kDots = "--size 1280x720 --scene Game12_Dots ";

TEST(DotsBinaryTest, OneDragThroughTheDumpedDotsCompletesThePicture) {
  testing::ScratchDir dir;
  const auto d = dir.path();
  ASSERT_EQ(testing::runApp(d, kDots + "--seconds 0.3 --dump 0.3:'" + (d / "board.json").string() + "'"), 0);
  std::vector<Vec2> dots;
  for (const nlohmann::json& o :
       GameSceneFixture::activeUnder(testing::readJson(d / "board.json"), "Canvas/board/"))
    if (o.at("name").get<std::string>().rfind("Dot", 0) == 0) dots.push_back(GameSceneFixture::centre(o));
  ASSERT_GE(dots.size(), 6u);

  std::ostringstream script;
  double t = 0.5;
  script << t << " down 0 " << dots[0].x << " " << dots[0].y << "\n";
  for (std::size_t i = 1; i < dots.size(); ++i)
    for (int k = 1; k <= 8; ++k) {
      t += 1.0 / 60;
      const Vec2 p = dots[i - 1] + (dots[i] - dots[i - 1]) * (k / 8.f);
      script << t << " move 0 " << p.x << " " << p.y << "\n";
    }
  script << t + 0.05 << " up 0 " << dots.back().x << " " << dots.back().y << "\n";
  std::ofstream(d / "play.txt") << script.str();
  const auto trace = d / "trace.jsonl";
  ASSERT_EQ(testing::runApp(d, kDots + "--seconds " + std::to_string(t + 4.5) + " --script '" +
                                   (d / "play.txt").string() + "' --trace '" + trace.string() + "'"),
            0);

  int numbers = 0, complete = 0, stored = 0;
  for (const nlohmann::json& ev : testing::readJsonLines(trace)) {
    if (ev.at("event") == "sound") {
      numbers += ev.at("clip").get<std::string>().rfind("numeros/1/translate_tts.", 0) == 0;
      complete += ev.at("clip") == "sfx/complete";
    }
    if (ev.at("event") == "setting" && ev.at("key") == "GAME12_DOTS") stored = ev.at("value");
  }
  EXPECT_EQ(numbers, int(dots.size()));
  EXPECT_EQ(complete, 1);
  EXPECT_EQ(stored, 2) << "the next picture loaded 4 s later and was stored";
}

}  // namespace
}  // namespace wumbly
