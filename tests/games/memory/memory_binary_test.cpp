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
#include "platform/scratch_dir.h"

namespace wumbly {
namespace {

using testing::GameSceneFixture;

const std::string kMemory = "--size 1280x720 --seed 11 --scene Game2_Memory ";

TEST(MemoryBinaryTest, TapsAtTheDumpedLidsWinTheEasyBoard) {
  testing::ScratchDir dir;
  const auto d = dir.path();
  ASSERT_EQ(testing::runApp(d, kMemory + "--seconds 0.5 --dump 0.5:'" + (d / "board.json").string() + "'"),
            0);

  // Each card: its lid's place, and the picture under the same card.
  const nlohmann::json board = testing::readJson(d / "board.json");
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
  std::ofstream(d / "play.txt") << script.str();
  const auto trace = d / "trace.jsonl";
  ASSERT_EQ(testing::runApp(d, kMemory + "--seconds " + std::to_string(t + 1.5) + " --script '" +
                                   (d / "play.txt").string() + "' --trace '" + trace.string() + "'"),
            0);

  int right = 0, win = 0;
  for (const nlohmann::json& ev : testing::readJsonLines(trace)) {
    if (ev.at("event") != "sound") continue;
    right += ev.at("clip") == "sfx/right";
    win += ev.at("clip") == "sfx/win";
  }
  EXPECT_EQ(right, 4);
  EXPECT_EQ(win, 1) << "the win layer opened and played its sound";
}

}  // namespace
}  // namespace wumbly
