// The whole program with the piano: several fingers on the keys at once, at
// the places a dump shows them.
#include <gtest/gtest.h>

#include <sstream>

#include "games/kit/app_run.h"
#include "games/kit/game_scene_fixture.h"

namespace wumbly {
namespace {

using testing::GameSceneFixture;

TEST(PianoBinaryTest, ThreeFingersPlayAChordAndAFourthSlidesAlongTheKeys) {
  testing::ProgramRun run("--size 1280x720 --scene Game1_Piano");
  const nlohmann::json keys = run.dumpAt(0.2);
  ASSERT_FALSE(keys.is_discarded());
  std::vector<Vec2> at;
  for (int k = 1; k <= 8; ++k)
    at.push_back(GameSceneFixture::centre(
        *GameSceneFixture::object(keys, "Canvas/Piano/Teclas/Tecla" + std::to_string(k))));
  std::ostringstream s;
  for (int f : {0, 1, 2}) s << "1 down " << f + 1 << " " << at[f * 2].x << " " << at[f * 2].y << "\n";
  s << "1.5 down 4 " << at[7].x << " " << at[7].y << "\n";
  s << "1.6 move 4 " << at[6].x << " " << at[6].y << "\n";
  s << "1.7 move 4 " << at[5].x << " " << at[5].y << "\n";
  for (int f : {1, 2, 3, 4}) s << "2 up " << f << " 640 700\n";
  const testing::Trace trace = run.play(s.str(), 2.5);
  auto note = [&](const std::string& n) { return trace.heard("piano/note/" + n); };
  // C4, E4 and G4 together, in one frame; then C5, B4, A4 one after another.
  for (const char* n : {"C4", "E4", "G4", "C5", "B4", "A4"}) ASSERT_EQ(note(n).size(), 1u) << n;
  EXPECT_EQ(note("C4"), note("E4"));
  EXPECT_EQ(note("C4"), note("G4"));
  EXPECT_LT(note("C5")[0], note("B4")[0]);
  EXPECT_LT(note("B4")[0], note("A4")[0]);
  EXPECT_EQ(note("D4").size(), 0u);
}

}  // namespace
}  // namespace wumbly
