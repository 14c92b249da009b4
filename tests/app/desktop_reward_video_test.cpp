// The desktop app unlocks the locked game as a parent would: the lock, the
// reward dialog's yes, the simulated video; a skipped video unlocks nothing,
// and either way the game's time runs again afterwards.
#include <gtest/gtest.h>

#include <string>

#include "games/kit/app_run.h"

namespace wumbly {
namespace {

struct VideoRun {
  int unlocks = 0;
  int rewardCalls = 0;
};

VideoRun watch(const std::string& after) {
  testing::ProgramRun run;
  const testing::Trace trace = run.play(
      "0.5 tap @Canvas/btnPlay\n"
      "4 tap @Canvas/Slot4/Lock\n"
      "4.5 tap @AdEmpty/CustomCanvas/Panel/RewardDialog/Button_Yes\n" +
          after,
      11);
  VideoRun r;
  for (const nlohmann::json& ev : trace.of("setting")) r.unlocks += ev["key"] == "Slot4" && ev["value"] == 1;
  for (const nlohmann::json& ev : trace.of("host")) r.rewardCalls += ev["method"] == "ADShowReward";
  return r;
}

TEST(DesktopRewardVideoTest, AWatchedVideoUnlocksTheGame) {
  const VideoRun r = watch("");
  EXPECT_EQ(r.rewardCalls, 1);
  EXPECT_EQ(r.unlocks, 1);
}

TEST(DesktopRewardVideoTest, ASkippedVideoUnlocksNothing) {
  const VideoRun r = watch("6 tap @RewardVideo/Canvas/Screen/btnSkip\n");
  EXPECT_EQ(r.rewardCalls, 1);
  EXPECT_EQ(r.unlocks, 0);
}

}  // namespace
}  // namespace wumbly
