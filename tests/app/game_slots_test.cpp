// Every game in the scene list, in the whole program: from the start screen
// to the main menu, its slot opens it (a locked slot after its video), its
// back button returns to the menu, the slot opens it again and Escape
// returns too, and nothing is stored under a key no module declares. A new
// game is covered by being in the list, on a slot or (the template game) on none.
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

// The scenes of games on no slot (the template game): the menu shows no slot
// for them, yet each opens by its name in the whole program, plays, and goes
// back to the menu by its button and by Escape.
std::vector<std::string> scenesOnNoSlot() {
  std::vector<std::string> out;
  for (const GameModule& g : gameModules())
    for (const GameSceneEntry& s : g.scenes)
      if (s.menu.slot == 0) out.push_back(s.menu.scene);
  return out;
}

class NoSlotSceneTest : public ::testing::TestWithParam<std::string> {};

TEST_P(NoSlotSceneTest, IsOnNoSlotOpensByNameAndGoesBackByButtonAndByEscape) {
  const std::string& scene = GetParam();
  for (const MenuEntry& e : menuEntries()) EXPECT_NE(e.scene, scene) << "on slot " << e.slot;
  testing::ProgramRun run("--size 1280x720 --scene " + scene);
  const nlohmann::json dump = run.dumpAt(0.5);
  ASSERT_FALSE(dump.is_discarded());
  EXPECT_EQ(dump.at("scene"), scene);
  const testing::Trace back = run.play("1 tap @Canvas/btnBack\n", 2);
  EXPECT_EQ(back.scenes(), (std::vector<std::string>{scene, "MainMenu"}));
  const testing::Trace escape = run.play("1 key Escape\n", 2);
  EXPECT_EQ(escape.scenes(), (std::vector<std::string>{scene, "MainMenu"}));
}

INSTANTIATE_TEST_SUITE_P(EveryGameOnNoSlot, NoSlotSceneTest, ::testing::ValuesIn(scenesOnNoSlot()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
}  // namespace wumbly
