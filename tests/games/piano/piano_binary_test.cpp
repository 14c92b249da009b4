// The whole program with the piano: several fingers on the keys at once, at
// the places a dump shows them.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "games/kit/app_run.h"
#include "games/kit/game_scene_fixture.h"
#include "platform/scratch_dir.h"

namespace wumbly {
namespace {

using testing::GameSceneFixture;

TEST(PianoBinaryTest, ThreeFingersPlayAChordAndAFourthSlidesAlongTheKeys) {
  testing::ScratchDir dir;
  const auto d = dir.path();
  const std::string run = "--size 1280x720 --scene Game1_Piano ";
  ASSERT_EQ(testing::runApp(d, run + "--seconds 0.2 --dump 0.2:'" + (d / "keys.json").string() + "'"), 0);
  const nlohmann::json keys = testing::readJson(d / "keys.json");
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
  std::ofstream(d / "play.txt") << s.str();
  ASSERT_EQ(testing::runApp(d, run + "--seconds 2.5 --script '" + (d / "play.txt").string() + "' --trace '" +
                                   (d / "trace.jsonl").string() + "'"),
            0);
  std::map<std::string, std::vector<double>> notes;
  for (const nlohmann::json& ev : testing::readJsonLines(d / "trace.jsonl"))
    if (ev.at("event") == "sound") notes[ev.at("clip")].push_back(ev.at("t"));
  // C4, E4 and G4 together, in one frame; then C5, B4, A4 one after another.
  for (const char* n : {"C4", "E4", "G4", "C5", "B4", "A4"})
    EXPECT_EQ(notes[std::string("piano/note/") + n].size(), 1u) << n;
  EXPECT_EQ(notes["piano/note/C4"], notes["piano/note/E4"]);
  EXPECT_EQ(notes["piano/note/C4"], notes["piano/note/G4"]);
  EXPECT_LT(notes["piano/note/C5"][0], notes["piano/note/B4"][0]);
  EXPECT_LT(notes["piano/note/B4"][0], notes["piano/note/A4"][0]);
  EXPECT_EQ(notes["piano/note/D4"].size(), 0u);
}

}  // namespace
}  // namespace wumbly
