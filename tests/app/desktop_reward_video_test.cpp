// The desktop app unlocks the locked game as a parent would: the lock, the
// reward dialog's yes, the simulated video; a skipped video unlocks nothing,
// and either way the game's time runs again afterwards.
#include "app/desktop_reward_video.h"

#include <gtest/gtest.h>

#include <string>

#include "games/kit/app_run.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/message_receiver.h"
#include "platform/runner/engine_runner.h"
#include "platform/runner/recording_host.h"

namespace wumbly {
namespace {

struct VideoRun {
  int unlocks = 0;
  int rewardCalls = 0;
  double lastMenu = 0;  // when "MainMenu" last loaded
};

VideoRun watch(const std::string& after, double seconds = 11) {
  testing::ProgramRun run;
  const testing::Trace trace = run.play(
      "0.5 tap @Canvas/btnPlay\n"
      "4 tap @Canvas/Slot4/Lock\n"
      "4.5 tap @AdEmpty/CustomCanvas/Panel/RewardDialog/Button_Yes\n" +
          after,
      seconds);
  VideoRun r;
  for (const nlohmann::json& ev : trace.of("setting")) r.unlocks += ev["key"] == "Slot4" && ev["value"] == 1;
  for (const nlohmann::json& ev : trace.of("host")) r.rewardCalls += ev["method"] == "ADShowReward";
  for (const nlohmann::json& ev : trace.of("scene"))
    if (ev["name"] == "MainMenu") r.lastMenu = ev["t"];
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

// Back skips the video as its cross does: the game's time runs again, so the
// next back reaches the start screen and its start button gets to the menu.
TEST(DesktopRewardVideoTest, BackSkipsTheVideoAndTheGameGoesOn) {
  const VideoRun r = watch(
      "6 key Escape\n"
      "7 key Escape\n"
      "7.5 tap @Canvas/btnPlay\n",
      12);
  EXPECT_EQ(r.rewardCalls, 1);
  EXPECT_EQ(r.unlocks, 0);
  EXPECT_GT(r.lastMenu, 10) << "the start button's wait never ended";
}

// However the video goes (here a scene load takes it), the manager hears
// once that it failed.
TEST(DesktopRewardVideoTest, AVideoTakenAwayReportsAFailure) {
  EngineRunner rt;
  Engine& e = rt.engine();
  auto owned = std::make_unique<RecordingHost>();
  RecordingHost& host = *owned;
  e.setHost(std::move(owned));
  DesktopRewardVideo::install(e, host);
  // The report's addressee, in both scenes.
  for (const char* scene : {"A", "B"})
    e.scenes().add(scene, [](Engine& en) {
      en.create(DesktopRewardVideo::kManagerObject).add<testing::MessageReceiver>();
    });
  rt.start("A");
  host.callActivity("ADShowReward", {"Reward"});
  rt.step();
  ASSERT_NE(e.find("RewardVideo"), nullptr);
  e.scenes().load("B");
  rt.step();
  rt.step();
  EXPECT_EQ(e.find("RewardVideo"), nullptr);
  EXPECT_EQ(host.takeMessages(DesktopRewardVideo::kManagerObject),
            (std::vector<HostMessage>{{"AdEmpty", "ReceiveRewardFromAndroid", "fail"}}));
}

}  // namespace
}  // namespace wumbly
