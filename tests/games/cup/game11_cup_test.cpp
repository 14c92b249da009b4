// The cup game on the game clock: a turn's show, mix and unlock by
// difficulty, the slides' speed, the mixing step's fresh arrangements, one
// cup alone, right and wrong guesses with the clamped bar, and the win.
#include "games/cup/game11_cup.h"

#include <gtest/gtest.h>

#include <map>

#include "assets/asset_registry.h"
#include "games/cup/cup_test_scene.h"
#include "platform/audio/sound_player.h"
#include "platform/core/process_state.h"
#include "platform/core/scene_object.h"
#include "platform/runner/engine_runner.h"
#include "platform/scratch_dir.h"
#include "round/shared_assets.h"
#include "shell/game_helper.h"

namespace wumbly {
namespace {

using testing::CupTestScene;

constexpr double kFrame = EngineRunner::kStep + 1e-6;

// `at` lies in the frame that first reaches `expected`.
::testing::AssertionResult InFrame(double at, double expected) {
  if (at >= expected - 1e-6 && at < expected + kFrame) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << at << " s is not in the frame that reaches " << expected << " s";
}

TEST(CupTurnTest, ShowMixAndUnlockFollowTheDifficulty) {
  struct Case {
    int difficulty, moves, millis;
    float gap;
    double unlock;
  };
  for (const Case c :
       {Case{1, 5, 1000, 1.2f, 10.5}, Case{2, 10, 600, 0.8f, 12.5}, Case{3, 20, 300, 0.5f, 14.5},
        Case{0, 20, 300, 0.5f, 14.5}, Case{6, 20, 300, 0.5f, 14.5}}) {
    SCOPED_TRACE("difficulty " + std::to_string(c.difficulty));
    CupTestScene s(c.difficulty, {1920, 1080, std::uint64_t(c.difficulty + 2)});
    s.start();
    Game11_Cup& g = s.game();
    EXPECT_EQ(g.TEMPS, c.millis);
    EXPECT_FLOAT_EQ(g.TEMPS_ENTRE_MOVIMENTS, c.gap);
    EXPECT_TRUE(g.stopped());
    s.rt.step();  // the turn begins once its zero wait is over
    const double T = s.now();
    EXPECT_EQ(g.MOVIMENTS, c.moves);

    ASSERT_GE(s.until([&] { return s.blocker().activeSelf(); }), 0);
    EXPECT_TRUE(InFrame(s.now() - T, 0.5));
    const int ball = g.ballCup();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s.part(i, "Ball").activeSelf(), i == ball) << i;

    // Through the mixing: every step a new arrangement, each slide linear over TEMPS ms.
    std::vector<int> before = g.standing();
    std::vector<float> from(3), to(3), start(3);
    double slideStart = -1;
    int steps = 0;
    bool moved = false;
    while (g.stopped() && s.now() - T < 30) {
      for (int i = 0; i < 3; ++i) from[std::size_t(i)] = s.cup(i).rect().anchoredPosition.x;
      s.rt.step();
      if (g.standing() != before) {
        ++steps;
        before = g.standing();
        if (steps == 1) {
          slideStart = s.now();
          start = from;
          for (int i = 0; i < 3; ++i)
            to[std::size_t(i)] = g.places()[std::size_t(g.standing()[std::size_t(i)])];
        }
      }
      if (steps == 1) {
        // The first slide, frame by frame: a straight line over TEMPS milliseconds.
        const float k = std::min(1.f, float((s.now() - slideStart) * 1000 / c.millis));
        for (std::size_t i = 0; i < 3; ++i) {
          EXPECT_NEAR(s.cup(int(i)).rect().anchoredPosition.x, start[i] + (to[i] - start[i]) * k, 0.05f);
          moved = moved || (k > 0 && k < 1 && start[i] != to[i]);
        }
      }
    }
    EXPECT_TRUE(moved) << "some cup slid";
    EXPECT_EQ(steps, c.moves);
    EXPECT_TRUE(InFrame(s.now() - T, c.unlock));
    EXPECT_FALSE(s.blocker().activeSelf());
    EXPECT_EQ(g.MOVIMENTS, 0);

    const auto lifts = s.heardAt("cup/move", T);
    ASSERT_EQ(lifts.size(), 2u);
    EXPECT_TRUE(InFrame(lifts[0], 1.5));
    EXPECT_TRUE(InFrame(lifts[1], 4.0));
    const auto mixes = s.heardAt("cup/mix", T);
    ASSERT_EQ(int(mixes.size()), c.moves);
    for (int k = 0; k < c.moves; ++k)
      EXPECT_TRUE(InFrame(mixes[std::size_t(k)], 4.5 + k * double(c.gap))) << k;

    // Between steps the cups stand where their places say, resting on the table.
    for (int i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(s.cup(i).rect().anchoredPosition.x,
                      g.places()[std::size_t(g.standing()[std::size_t(i)])]);
      EXPECT_FLOAT_EQ(s.lift(i), -80);
    }
    EXPECT_TRUE(s.part(ball, "Ball").activeSelf()) << "the ball went along with its cup";
  }
}

TEST(CupMixTest, AStepNeverLeavesEveryCupInPlaceAndPicksEachOtherOrderAlike) {
  CupTestScene s(1, {1920, 1080, 17});
  s.start();
  Game11_Cup& g = s.game();
  const std::vector<int> standing = g.standing();
  ASSERT_EQ(standing, (std::vector<int>{0, 1, 2}));
  std::map<std::vector<int>, int> seen;
  constexpr int kSteps = 6000;
  for (int k = 0; k < kSteps; ++k) {
    g.shuffleOrder();
    ++seen[g.order()];
  }
  EXPECT_EQ(seen.count(standing), 0u);
  EXPECT_EQ(seen.size(), 5u) << "the five other orders of three cups";
  for (auto& [order, n] : seen) {
    // 1200 expected each; a spread of 150 is about five standard deviations.
    EXPECT_GT(n, kSteps / 5 - 150);
    EXPECT_LT(n, kSteps / 5 + 150);
  }
}

// A table with one cup: the mixing has no other arrangement to find, and the
// turn still runs its steps and unlocks on time.
TEST(CupMixTest, OneCupAloneStillMixesAndUnlocks) {
  EngineRunner rt;
  Engine& e = rt.engine();
  e.setResources(std::make_unique<testing::SharedAssets>());
  e.log().setSink([](const std::string&) {});
  resetProcessState();
  Game11_Cup* game = nullptr;
  e.scenes().add("OneCup", [&game](Engine& en) {
    SceneObject& canvas = en.create("Canvas");
    canvas.add<Canvas>();
    SceneObject& cup = en.create("cups", &canvas);
    cup.rect().anchoredPosition = {120, 0};
    for (const char* part : {"Sombra", "Ball", "Cup"}) en.create(part, &cup).rect();
    SceneObject& blocker = en.create("dontTouch", &canvas);
    blocker.setActive(false);
    SceneObject& g = en.create("Game11_Cup");
    g.add<SoundPlayer>();
    game = &g.add<Game11_Cup>();
    game->cups = {&cup};
    game->dontTouch = &blocker;
  });
  rt.start("OneCup");
  rt.step();
  rt.step();
  const double T = e.clock().time;
  while (game->stopped() && e.clock().time - T < 20) rt.step();
  EXPECT_TRUE(InFrame(e.clock().time - T, 10.5));
  EXPECT_EQ(game->standing(), (std::vector<int>{0}));
  EXPECT_FLOAT_EQ(game->cups[0]->rect().anchoredPosition.x, 120);
  EXPECT_EQ(game->ballCup(), 0);
}

struct CupGuessTest : ::testing::Test {
  CupTestScene s{1, {1920, 1080, 4}};
  CupGuessTest() { s.start(); }
  // Plays frames until the cups may be pressed; the moment that happens.
  double unlocked() {
    EXPECT_GE(s.until([&] { return !s.game().stopped(); }), 0);
    return s.now();
  }
  int wrongCup() { return (s.game().ballCup() + 1) % 3; }
};

TEST_F(CupGuessTest, PressesDuringTheShowAndTheMixDoNothing) {
  for (double at : {0.2, 1.0, 2.0, 5.0, 8.0}) {
    s.rt.advance(at - s.now());
    for (int i = 0; i < 3; ++i) s.game().onClickCup(i);
  }
  EXPECT_EQ(s.heard("sfx/right") + s.heard("sfx/wrong"), 0);
  EXPECT_EQ(s.bar().fillAmount(), 0);
}

TEST_F(CupGuessTest, AWrongGuessRevealsTheBallKeepsAnEmptyBarEmptyAndReplaysTheTurn) {
  unlocked();
  const int ball = s.game().ballCup(), wrong = wrongCup();
  const double t0 = s.now();
  s.game().onClickCup(wrong);
  EXPECT_TRUE(s.game().stopped());
  EXPECT_EQ(s.bar().fillAmount(), 0) << "clamped at empty";
  s.game().onClickCup(ball);  // a second press while judging
  s.rt.step();
  s.rt.step();
  EXPECT_GT(s.lift(wrong), -80) << "the pressed cup lifts at once";

  ASSERT_GE(s.until([&] { return s.lift(ball) > -80; }), 0);
  EXPECT_TRUE(InFrame(s.now() - t0, 1.0)) << "the right cup shows the ball";
  EXPECT_TRUE(s.part(ball, "Ball").activeSelf());
  s.rt.step();
  EXPECT_LT(s.lift(wrong), 100) << "while the pressed cup goes down";
  ASSERT_GE(s.until([&] { return s.blocker().activeSelf(); }), 0);
  EXPECT_TRUE(InFrame(s.now() - t0, 4.5)) << "the next turn hides the old ball as it places its own";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(s.part(i, "Ball").activeSelf(), i == s.game().ballCup()) << i;
  EXPECT_FLOAT_EQ(s.lift(ball), -80);
  EXPECT_FLOAT_EQ(s.lift(wrong), -80);

  EXPECT_EQ(s.heardAt("sfx/right", t0).size(), 0u);
  const auto wrongs = s.heardAt("sfx/wrong", t0);
  ASSERT_EQ(wrongs.size(), 1u);
  EXPECT_DOUBLE_EQ(wrongs[0], 0);
  const auto moves = s.heardAt("cup/move", t0);
  ASSERT_EQ(moves.size(), 4u);
  const double expected[] = {0, 1.0, 1.5, 2.5};  // lift, reveal, pressed lands, ball's cup lands
  for (std::size_t k = 0; k < 4; ++k)
    EXPECT_TRUE(InFrame(moves[k], expected[k] + (k == 0 ? kFrame : 0))) << k;

  EXPECT_TRUE(InFrame(unlocked() - t0, 4.0 + 10.5)) << "a full show and mix again";
}

// A cup glides the whole way up and down, never jumping in one frame, and the
// ball stays under a cup until that cup has landed: the next turn begins as
// the right cup starts down.
TEST_F(CupGuessTest, CupsGlideFromWhereTheyRestAndTheBallStaysTillItsCupLands) {
  unlocked();
  const int ball = s.game().ballCup();
  const double t0 = s.now();
  s.game().onClickCup(ball);
  float last = s.lift(ball), biggestStep = 0;
  bool hiddenInTheAir = false;
  while (s.now() - t0 < 4.0) {
    s.rt.step();
    biggestStep = std::max(biggestStep, std::abs(s.lift(ball) - last));
    last = s.lift(ball);
    hiddenInTheAir = hiddenInTheAir || (!s.part(ball, "Ball").activeSelf() && s.lift(ball) > -79);
    if (s.lift(ball) >= 100) {
      EXPECT_GT(s.now() - t0, 0.45) << "a lift of 180 takes its 0.5 s";
    }
  }
  EXPECT_LT(biggestStep, 20) << "180 units over 30 frames";
  EXPECT_FALSE(hiddenInTheAir) << "the ball vanished under a raised cup";
  EXPECT_FLOAT_EQ(s.lift(ball), -80);
}

TEST_F(CupGuessTest, ThreeRightGuessesFillTheClampedBarAndOpenTheWinLayer) {
  const float fills[] = {0.4f, 0.8f, 1.0f};
  double last = 0;
  for (int turn = 0; turn < 3; ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn));
    unlocked();
    const int ball = s.game().ballCup();
    last = s.now();
    s.game().onClickCup(ball);
    EXPECT_TRUE(s.game().stopped());
    EXPECT_FLOAT_EQ(s.bar().fillAmount(), fills[turn]);
    EXPECT_EQ(s.heardAt("sfx/right", last).size(), 1u);
    s.game().onClickCup(wrongCup());  // ignored while judging
    EXPECT_EQ(s.heardAt("sfx/wrong", last).size(), 0u);
    if (turn < 2) {
      ASSERT_GE(s.until([&] { return s.lift(ball) >= 100; }), 0);
      ASSERT_GE(s.until([&] { return s.lift(ball) < 100; }), 0);
      EXPECT_TRUE(InFrame(s.now() - last, 2.0)) << "the cup goes down after 2 s";
    }
  }
  ASSERT_GE(s.until([&] { return s.winLayer().activeInHierarchy(); }), 0);
  EXPECT_TRUE(InFrame(s.now() - last, 1.5));
  EXPECT_EQ(s.heard("sfx/win"), 1);

  // No further turn: nothing is mixed again and the cups stay locked.
  s.rt.advance(15);
  EXPECT_EQ(s.heardAt("cup/mix", last).size(), 0u);
  EXPECT_TRUE(s.game().stopped());
  EXPECT_FALSE(s.blocker().activeSelf());
  EXPECT_FLOAT_EQ(s.lift(s.game().ballCup()), -80);
}

TEST_F(CupGuessTest, APausedGameFinishesItsLiftButItsTurnWaits) {
  // A rewarded video stops scaled time just as the ball's cup starts to lift.
  ASSERT_GE(s.until([&] { return s.heard("cup/move") == 1; }), 0);
  const int ball = s.game().ballCup();
  s.engine().clock().timeScale = 0;
  s.rt.advance(3);
  EXPECT_FLOAT_EQ(s.lift(ball), 100) << "the lift ran on real time";
  EXPECT_FLOAT_EQ(s.part(ball, "Sombra").localScale().x, 1.4f);
  EXPECT_EQ(s.heard("cup/move"), 1) << "the lowering waits for the game";
  EXPECT_EQ(s.heard("cup/mix"), 0);
  s.engine().clock().timeScale = 1;
  ASSERT_GE(s.until([&] { return s.heard("cup/move") == 2; }), 0);
  EXPECT_FLOAT_EQ(s.lift(ball), -80);
  EXPECT_TRUE(InFrame(s.until([&] { return !s.game().stopped(); }), 10.5 - 4.0));
}

TEST(CupAssetsMissingTest, WithoutItsPicturesAndSoundsTheGameStillPlaysAndSaysSoOnce) {
  CupTestScene s(1);
  // The app's own assets only, and no baked clips (the build bakes the game's
  // effects too): the game's pictures and effects are missing.
  testing::ScratchDir empty;
  s.engine().setResources(std::make_unique<AssetRegistry>(empty.path(), nullptr, &s.engine().log()));
  s.start();
  ASSERT_GE(s.until([&] { return !s.game().stopped(); }), 0);
  s.game().onClickCup(s.game().ballCup());
  EXPECT_FLOAT_EQ(s.bar().fillAmount(), 0.4f);
  int lines = 0;
  for (const auto& h : s.happened) lines += h.kind == "log" && h.text == "assets: no picture \"cup/cup\"";
  EXPECT_EQ(lines, 1) << "three cups, one line";
  EXPECT_TRUE(s.logged("assets: no sound \"cup/mix\""));
}

}  // namespace
}  // namespace wumbly
