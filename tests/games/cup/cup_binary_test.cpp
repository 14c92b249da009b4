// The whole program plays the cup game, as a tester outside the code would:
// a run with dumps every quarter second shows when the ball is placed and
// where its cup stands once the cups may be pressed; a tap there is added to
// the script and the run repeated with the same seed (the guesses change the
// timing, never the draws), one guess at a time: first a wrong one, then
// three right ones, which have to reach the win layer.
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>

#include "games/kit/app_run.h"
#include "games/kit/game_scene_fixture.h"

namespace wumbly {
namespace {

using testing::GameSceneFixture;

const std::string kCup = "--size 1280x720 --seed 5 --scene Game11_Cup";
const std::string kCups = "Canvas/Table/cups[";

struct Guess {
  double at;
  Vec2 where;
};

// Runs the program with the taps so far and a dump every 0.25 s from 9 s after `from`;
// the first moment after `from` at which a new turn has been shown and mixed
// and the cups may be pressed, with the cup that hides the ball and its neighbour.
struct Unlock {
  double at = -1;
  Vec2 ballCup, otherCup;
};

Unlock nextUnlock(testing::ProgramRun& run, const std::string& script, double from) {
  std::vector<double> times;
  std::ostringstream dumps;
  // An easy turn unlocks 10.5 s after it begins, which is at most 4 s after a guess.
  for (double t = from + 9; t < from + 17; t += 0.25) {
    times.push_back(t);
    dumps << " --dump " << std::fixed << std::setprecision(2) << t << ":'"
          << (run / ("d" + std::to_string(times.size()) + ".json")).string() << "'";
  }
  if (run.play(script, from + 17, dumps.str()).events.empty()) return {};
  bool shown = false;
  for (std::size_t k = 0; k < times.size(); ++k) {
    const nlohmann::json dump = testing::readJson(run / ("d" + std::to_string(k + 1) + ".json"));
    if (GameSceneFixture::activeIn(dump, "Canvas/dontTouch")) {
      shown = true;
      continue;
    }
    if (!shown) continue;
    for (int i = 0; i < 3; ++i)
      if (GameSceneFixture::activeIn(dump, kCups + std::to_string(i) + "]/Ball")) {
        const auto centre = [&](int n) {
          return GameSceneFixture::centre(
              *GameSceneFixture::object(dump, kCups + std::to_string(n) + "]/Cup"));
        };
        return {times[k], centre(i), centre((i + 1) % 3)};
      }
  }
  return {};
}

TEST(CupBinaryTest, AWrongGuessThenThreeRightOnesFoundInDumpsReachTheWinLayer) {
  testing::ProgramRun run(kCup);
  std::ostringstream script;
  double last = 0;
  for (int guess = 0; guess < 4; ++guess) {
    SCOPED_TRACE("guess " + std::to_string(guess));
    const Unlock u = nextUnlock(run, script.str(), last);
    ASSERT_GE(u.at, 0) << "no turn became pressable";
    const Vec2 p = guess == 0 ? u.otherCup : u.ballCup;
    last = u.at + 0.1;
    script << last << " tap " << p.x << " " << p.y
           << (guess == 0 ? "  # the wrong cup\n" : "  # the ball's cup\n");
  }
  const testing::Trace trace = run.play(script.str(), last + 3);
  const std::vector<double> right = trace.heard("sfx/right"), win = trace.heard("sfx/win");
  EXPECT_EQ(trace.count("sfx/wrong"), 1);
  ASSERT_EQ(right.size(), 3u);
  ASSERT_EQ(win.size(), 1u) << "the win layer opened and played its sound";
  EXPECT_NEAR(win[0] - right.back(), 1.5, 0.02);
}

}  // namespace
}  // namespace wumbly
