#pragma once
// The desktop's stand-in for a store's rewarded video: when the app asks the
// host for one ("ADShowReward"), a full-screen countdown covers the screen for
// a few seconds of real time (the game is paused meanwhile) and the host then
// reports "Reward" to the advertising manager. A parent can skip it with the
// small button in the corner or with back (Escape); the host then reports a
// failure, as a store does for a video closed early, and nothing is unlocked.
// A video taken away in any other way (a scene load) reports a failure too,
// so the game never stays paused waiting for it.
#include <string>

namespace wumbly {

class Engine;
class RecordingHost;

struct DesktopRewardVideo {
  static constexpr double kSeconds = 5;
  // The scene object the host's report goes to.
  static constexpr const char* kManagerObject = "AdEmpty";
  static void install(Engine& engine, RecordingHost& host);
};

}  // namespace wumbly
