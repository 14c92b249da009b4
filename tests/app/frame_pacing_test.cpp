// The one pacing policy, case by case: a finger at the display's rate,
// motion by itself at the ambient rate, a still screen asleep until
// something is due.
#include "app/frame_pacing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wumbly {
namespace {

// Runs a table of frames through nextFrameWait and compares the two waits it returns, sleep and
// orEvent, both in seconds. Each case starts from one set of facts for a CPU-drawn frame and
// changes only what its label speaks of, so whatever a case leaves unsaid comes from that base.
TEST(FramePacingTest, EachKindOfFrameWaitsAsLongAsItShould) {
  // Drawing on the CPU: 30 a second for a finger, 12 for motion by itself.
  FrameFacts cpu;
  // With 0.01 spent, these intervals leave 1/30 - 0.01, about 0.0233, and 1/12 - 0.01, about
  // 0.0733.
  cpu.presentInterval = 1.0 / 30;
  cpu.ambientInterval = 1.0 / 12;
  cpu.spent = 0.01;
  // Far enough off that a still screen's wait is set by kIdleWakeSeconds and not by this.
  cpu.untilBusy = 10;
  struct Case {
    std::string what;
    FrameFacts facts;
    double sleep, orEvent;
  };
  // Copies the base on each call, so one case's change cannot reach another; the base must be
  // filled in before the table is built.
  auto with = [&cpu](auto change) {
    FrameFacts f = cpu;
    change(f);
    return f;
  };
  // Time spent comes off a frame interval but not off the time until something is due: a tween in
  // 0.1 gives an orEvent of 0.1 whole. A wait never goes below zero: 1/12 - 0.2 is negative and
  // comes out as 0.
  const std::vector<Case> cases{
      {"a finger's answer, shown", with([](FrameFacts& f) { f.shown = f.sawInput = true; }), 1.0 / 30 - 0.01,
       0},
      {"motion by itself, shown", with([](FrameFacts& f) { f.shown = true; }), 0, 1.0 / 12 - 0.01},
      {"motion that took longer than its interval",
       with([](FrameFacts& f) { f.shown = true, f.spent = 0.2; }), 0, 0},
      {"still, a tween in a tenth", with([](FrameFacts& f) { f.untilBusy = 0.1; }), 1.0 / 30 - 0.01, 0.1},
      {"still, nothing due: the longest sleep", cpu, 1.0 / 30 - 0.01, kIdleWakeSeconds},
      {"still, the script's next event first",
       with([](FrameFacts& f) { f.untilScript = 0.05, f.untilBusy = 0.2; }), 1.0 / 30 - 0.01, 0.05},
      {"still, busy now", with([](FrameFacts& f) { f.untilBusy = 0; }), 1.0 / 30 - 0.01, 0},
      {"fixed steps keep the display's rate and never idle",
       with([](FrameFacts& f) { f.mayIdle = false, f.shown = true; }), 1.0 / 30 - 0.01, 0},
      {"a GPU with vsync: the present waited already", with([](FrameFacts& f) {
         // By the interval alone 1/60 - 0.012, about 0.0047, would be left to wait; vsync makes it
         // 0.
         f.vsync = f.shown = f.sawInput = true, f.presentInterval = f.ambientInterval = 1.0 / 60,
         f.spent = 0.012;
       }),
       0, 0},
      {"a GPU: motion by itself at the full rate", with([](FrameFacts& f) {
         // With the two intervals equal, the remaining 0.0127 or so moves from orEvent to sleep,
         // unlike the CPU's motion by itself.
         f.shown = true, f.presentInterval = f.ambientInterval = 1.0 / 60, f.spent = 0.004;
       }),
       1.0 / 60 - 0.004, 0},
      {"a browser's frames: the display calls the next one", with([](FrameFacts& f) {
         f.displayPaced = f.shown = true, f.presentInterval = f.ambientInterval = 1.0 / 60, f.spent = 0.004;
       }),
       0, 0},
      {"a browser's frames on the CPU: motion by itself still waits", with([](FrameFacts& f) {
         // The ambient interval is longer than the display's here, so a wait remains in orEvent;
         // spent is still the base's 0.01.
         f.displayPaced = f.shown = true, f.presentInterval = 1.0 / 60, f.ambientInterval = 1.0 / 30;
       }),
       0, 1.0 / 30 - 0.01},
      {"a browser's still page sleeps as any",
       with([](FrameFacts& f) { f.displayPaced = true, f.untilBusy = 0.1; }), 0, 0.1},
  };
  for (const Case& c : cases) {
    const FrameWait w = nextFrameWait(c.facts);
    EXPECT_NEAR(w.sleep, c.sleep, 1e-9) << c.what;
    EXPECT_NEAR(w.orEvent, c.orEvent, 1e-9) << c.what;
  }
}

}  // namespace
}  // namespace wumbly
