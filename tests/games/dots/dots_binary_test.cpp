// The whole program plays connect-the-dots: a dump tells where the first
// picture's dots are; a script dragging one finger through them, run on a
// fresh data directory, has to speak every number, complete the picture and
// store the next level.
#include <gtest/gtest.h>

#include <sstream>

#include "games/kit/app_run.h"
#include "games/kit/game_scene_fixture.h"

namespace wumbly {
namespace {

using testing::GameSceneFixture;

TEST(DotsBinaryTest, OneDragThroughTheDumpedDotsCompletesThePicture) {
  testing::ProgramRun run("--size 1280x720 --scene Game12_Dots");
  const nlohmann::json board = run.dumpAt(0.3);
  ASSERT_FALSE(board.is_discarded());
  std::vector<Vec2> dots;
  for (const nlohmann::json& o : GameSceneFixture::activeUnder(board, "Canvas/board/"))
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
  const testing::Trace trace = run.play(script.str(), t + 4.5);
  int numbers = 0;
  for (const nlohmann::json& ev : trace.of("sound"))
    numbers += ev.at("clip").get<std::string>().rfind("numeros/1/translate_tts.", 0) == 0;
  EXPECT_EQ(numbers, int(dots.size()));
  EXPECT_EQ(trace.count("sfx/complete"), 1);
  EXPECT_EQ(trace.stored("GAME12_DOTS"), 2) << "the next picture loaded 4 s later and was stored";
}

}  // namespace
}  // namespace wumbly
