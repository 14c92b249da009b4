// The whole program: the main menu's slot 5 opens "Game5_Shapes", and both its
// back button and Escape lead back to the main menu.
#include <gtest/gtest.h>

#include <fstream>

#include "games/kit/app_run.h"
#include "platform/scratch_dir.h"

namespace wumbly {
namespace {

TEST(ShapesBinaryTest, OpensFromItsSlotAndGoesBack) {
  testing::ScratchDir dir;
  const auto d = dir.path();
  std::ofstream(d / "play.txt") << "0.3 tap @Canvas/Slot5\n"
                                   "1.5 tap @Canvas/btnBack\n"
                                   "2.5 tap @Canvas/Slot5\n"
                                   "3.5 key Escape\n";
  const auto trace = d / "trace.jsonl";
  ASSERT_EQ(testing::runApp(d, "--size 1280x720 --scene MainMenu --seconds 4 --script '" +
                                   (d / "play.txt").string() + "' --trace '" + trace.string() + "'"),
            0);
  std::vector<std::string> scenes;
  for (const nlohmann::json& ev : testing::readJsonLines(trace))
    if (ev.at("event") == "scene") scenes.push_back(ev.at("name"));
  EXPECT_EQ(scenes,
            (std::vector<std::string>{"MainMenu", "Game5_Shapes", "MainMenu", "Game5_Shapes", "MainMenu"}));
}

}  // namespace
}  // namespace wumbly
