// The whole program plays the memory game: a dump of the dealt board tells
// where each lid is on screen and which picture it hides; a script of taps on
// those points, run with the same seed, has to reach the win layer.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "games/kit/app_run.h"
#include "games/kit/game_scene_fixture.h"

namespace wumbly {
namespace {

using testing::GameSceneFixture;

TEST(MemoryBinaryTest, TapsAtTheDumpedLidsWinTheEasyBoard) {
  testing::ProgramRun run("--size 1280x720 --seed 11 --scene Game2_Memory");
  const nlohmann::json board = run.dumpAt(0.5);
  ASSERT_FALSE(board.is_discarded());

  // Each card: its lid's place, and the picture under the same card.
  std::map<std::string, std::vector<Vec2>> pairs;
  for (const nlohmann::json& lid : GameSceneFixture::activeUnder(board, "Canvas/board/")) {
    const std::string path = lid.at("path");
    if (lid.at("name") != "Tapa") continue;
    const std::string card = path.substr(0, path.size() - std::string("/Tapa").size());
    const nlohmann::json* face = GameSceneFixture::object(board, card + "/Interior/Imatge");
    ASSERT_NE(face, nullptr) << card;
    pairs[face->at("rawImage").at("texture")].push_back(GameSceneFixture::centre(lid));
  }
  ASSERT_EQ(pairs.size(), 4u);

  std::ostringstream script;
  double t = 1;
  for (auto& [picture, at] : pairs) {
    ASSERT_EQ(at.size(), 2u) << picture;
    for (Vec2 p : at) {
      script << t << " tap " << p.x << " " << p.y << "  # " << picture << "\n";
      t += 0.4;
    }
    t += 1;
  }
  const testing::Trace trace = run.play(script.str(), t + 1.5);
  EXPECT_EQ(trace.count("sfx/right"), 4);
  EXPECT_EQ(trace.count("sfx/win"), 1) << "the win layer opened and played its sound";
}

}  // namespace
}  // namespace wumbly
