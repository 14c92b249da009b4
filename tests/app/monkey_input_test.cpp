// The monkey's input replays from its seed, and it does not end its own run.
#include "app/monkey_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/key_input.h"
#include "games/kit/game_scene_fixture.h"
#include "games/memory/memory_scene.h"
#include "platform/core/scene_manager.h"
#include "platform/runner/engine_runner.h"
#include "platform/services/device.h"

namespace wumbly {
namespace {

// Everything observable from a monkey's run over the memory game.
std::vector<std::string> monkeyRun(std::uint64_t seed) {
  testing::GameSceneFixture f;
  f.addGame(memoryGame());
  f.start("Game2_Memory");
  MonkeyInput monkey(seed);
  KeyInput keys(f.engine());
  // Input goes in before the axes are applied and the engine steps, so each frame of the game sees
  // what the monkey did in that same frame.
  for (int frame = 0; frame < 900; ++frame) {
    monkey.play(f.engine(), keys);
    keys.applyAxes();
    f.rt.step();
    // Input may leave the game for another scene. The check runs only on frames divisible by 120,
    // so a game left at frame 130 is loaded again at frame 240.
    if (f.engine().scenes().activeName() != "Game2_Memory" && frame % 120 == 0)
      f.engine().scenes().load("Game2_Memory");
  }
  // Event times are part of the record, so two runs with the same events at different moments
  // compare as different.
  std::vector<std::string> seen;
  for (const auto& h : f.happened) seen.push_back(h.kind + " " + h.text + " " + std::to_string(h.at));
  seen.push_back(f.dump().dump());
  seen.push_back(std::to_string(monkey.counts().total()));
  return seen;
}

TEST(MonkeyInputTest, TheSameSeedReplaysTheSameRun) {
  const auto first = monkeyRun(7);
  EXPECT_EQ(first, monkeyRun(7));
  EXPECT_NE(first, monkeyRun(8));
  // The final dump and the input count are pushed whatever happens, so more than three entries
  // means at least two events came from the game.
  EXPECT_GT(first.size(), 3u) << "the game heard the monkey";
}

TEST(MonkeyInputTest, EscapeIsNeverPressedWhereItWouldQuit) {
  EngineRunner rt;
  rt.engine().scenes().add("FirstScene", [](Engine& e) { e.create("Start"); });
  rt.start("FirstScene");
  MonkeyInput monkey(3);
  KeyInput keys(rt.engine());
  // The loop ends on the number of inputs made, not on frames, so the zero escapes below are
  // measured over at least 5000 inputs.
  while (monkey.counts().total() < 5000) {
    monkey.play(rt.engine(), keys);
    keys.applyAxes();
    rt.step();
  }
  EXPECT_FALSE(rt.engine().device().quitRequested());
  EXPECT_EQ(monkey.counts().escapes, 0);
  EXPECT_GT(monkey.counts().fullScreens, 0) << "the other keys are pressed";
}

TEST(MonkeyInputTest, RunsOfASessionHaveStreamsOfTheirOwn) {
  // The seed depends on both the session's number and the run's name: the same pair repeats, and
  // changing either one gives another stream.
  EXPECT_EQ(monkeySeed(1, "MainMenu@1280x720"), monkeySeed(1, "MainMenu@1280x720"));
  EXPECT_NE(monkeySeed(1, "MainMenu@1280x720"), monkeySeed(1, "MainMenu@1024x768"));
  EXPECT_NE(monkeySeed(1, "MainMenu@1280x720"), monkeySeed(2, "MainMenu@1280x720"));
}

}  // namespace
}  // namespace wumbly
