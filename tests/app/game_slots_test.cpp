// Every game in the scene list, in the whole program: from the start screen
// to the main menu, its slot opens it (a locked slot after its video), its
// back button returns to the menu, the slot opens it again and Escape
// returns too, and nothing is stored under a key no module declares. A new
// game is covered by being in the list.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/scene_list.h"
#include "games/kit/app_run.h"
#include "shell/settings_keys.h"

namespace wumbly {
namespace {

// The shell's keys, every game's and every lock's.
std::set<std::string> declaredKeys() {
  std::set<std::string> keys;
  for (const SettingKey& k : settings_keys::FIXED) keys.insert(k.key);
  for (const GameModule& g : gameModules())
    for (const SettingKey& k : g.storedKeys) keys.insert(k.key);
  for (const MenuEntry& e : menuEntries())
    if (!e.lockKey.empty()) keys.insert(e.lockKey);
  return keys;
}

class GameSlotTest : public ::testing::TestWithParam<MenuEntry> {};

TEST_P(GameSlotTest, OpensFromItsSlotAndGoesBackByButtonAndByEscape) {
  const MenuEntry& g = GetParam();
  testing::ProgramRun run("--size 1280x720");
  const std::string slot = "@Canvas/Slot" + std::to_string(g.slot);
  std::ostringstream script;
  script << "0.5 tap @Canvas/btnPlay\n";
  double t = 4;  // the menu opens at about 3.5 s
  if (!g.lockKey.empty()) {
    // Opened once its video was watched: five seconds, then the host's report.
    script << t << " tap " << slot << "/Lock\n"
           << t + 0.5 << " tap @AdEmpty/CustomCanvas/Panel/RewardDialog/Button_Yes\n";
    t += 7;
  }
  script << t << " tap " << slot << "\n" << t + 1.5 << " tap @Canvas/btnBack\n";
  script << t + 3 << " tap " << slot << "\n" << t + 4.5 << " key Escape\n";
  const testing::Trace trace = run.play(script.str(), t + 5.5);
  const std::set<std::string> keys = declaredKeys();
  for (const nlohmann::json& ev : trace.of("setting"))
    EXPECT_TRUE(keys.count(ev.at("key"))) << ev.at("key") << " is declared nowhere";
  EXPECT_EQ(trace.scenes(),
            (std::vector<std::string>{"FirstScene", "MainMenu", g.scene, "MainMenu", g.scene, "MainMenu"}));
}

INSTANTIATE_TEST_SUITE_P(EveryGame, GameSlotTest, ::testing::ValuesIn(menuEntries()),
                         [](const ::testing::TestParamInfo<MenuEntry>& i) { return i.param.scene; });

}  // namespace
}  // namespace wumbly
