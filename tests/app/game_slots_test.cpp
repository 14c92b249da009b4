// Every game in the scene list, in the whole program: from the start screen
// to the main menu, its slot opens it (a locked slot after its video), its
// back button returns to the menu, the slot opens it again and Escape
// returns too. A new game is covered by being in the list.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/scene_list.h"
#include "games/kit/app_run.h"
#include "platform/scratch_dir.h"

namespace wumbly {
namespace {

struct SlotScene {
  int slot;
  std::string scene;
};

std::vector<SlotScene> everyGameScene() {
  std::vector<SlotScene> out;
  for (const GameModule& g : gameModules())
    for (const GameSceneEntry& s : g.scenes) out.push_back({s.slot, s.scene});
  return out;
}

// The one slot behind a rewarded video.
constexpr int kLockedSlot = 4;

class GameSlotTest : public ::testing::TestWithParam<SlotScene> {};

TEST_P(GameSlotTest, OpensFromItsSlotAndGoesBackByButtonAndByEscape) {
  const SlotScene& g = GetParam();
  testing::ScratchDir dir;
  const auto d = dir.path();
  const std::string slot = "@Canvas/Slot" + std::to_string(g.slot);
  std::ostringstream script;
  script << "0.5 tap @Canvas/btnPlay\n";
  double t = 4;  // the menu opens at about 3.5 s
  if (g.slot == kLockedSlot) {
    // Opened once its video was watched: five seconds, then the host's report.
    script << t << " tap " << slot << "/Lock\n"
           << t + 0.5 << " tap @AdEmpty/CustomCanvas/Panel/RewardDialog/Button_Yes\n";
    t += 7;
  }
  script << t << " tap " << slot << "\n" << t + 1.5 << " tap @Canvas/btnBack\n";
  script << t + 3 << " tap " << slot << "\n" << t + 4.5 << " key Escape\n";
  std::ofstream(d / "play.txt") << script.str();
  ASSERT_EQ(
      testing::runApp(d, "--size 1280x720 --seconds " + std::to_string(t + 5.5) + " --script '" +
                             (d / "play.txt").string() + "' --trace '" + (d / "trace.jsonl").string() + "'"),
      0)
      << testing::readText(d / "stderr.txt");
  std::vector<std::string> scenes;
  for (const nlohmann::json& ev : testing::readJsonLines(d / "trace.jsonl"))
    if (ev.at("event") == "scene") scenes.push_back(ev.at("name"));
  EXPECT_EQ(scenes,
            (std::vector<std::string>{"FirstScene", "MainMenu", g.scene, "MainMenu", g.scene, "MainMenu"}));
}

INSTANTIATE_TEST_SUITE_P(EveryGame, GameSlotTest, ::testing::ValuesIn(everyGameScene()),
                         [](const ::testing::TestParamInfo<SlotScene>& i) { return i.param.scene; });

}  // namespace
}  // namespace wumbly
