// The whack-a-mole game on the game clock: one mole's rise, hold, sink and
// judgement; the bar's steps by difficulty up to the win; hits during the
// fully-out phase; holes never shared; nine busy holes; and presses that
// are neither hit nor miss.
#include "games/mole/game6_mole.h"

#include <gtest/gtest.h>

#include <array>

#include "assets/asset_registry.h"
#include "games/mole/mole_test_scene.h"
#include "platform/core/scene_object.h"
#include "platform/core/tweens.h"
#include "platform/render/render_components.h"
#include "platform/scratch_dir.h"

namespace wumbly {
namespace {

using testing::MoleTestScene;

// One engine step plus a microsecond, so that rounding in a clock summed from many steps can't
// push a time out of its frame.
constexpr double kFrame = EngineRunner::kStep + 1e-6;

// `at` lies in the frame that first reaches `expected`.
::testing::AssertionResult InFrame(double at, double expected) {
  // The range is half open: with 1.0 expected, 1.0 passes and so does any time less than one step
  // later, but an event a whole frame late fails. The microsecond below `expected` again allows
  // for clock rounding.
  if (at >= expected - 1e-6 && at < expected + kFrame) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << at << " s is not in the frame that reaches " << expected << " s";
}

TEST(MoleTimelineTest, OneMoleRisesAtOneSecondHoldsSinksAndIsJudgedAtTheEnd) {
  struct Case {
    int difficulty;
    float miss;
  };
  // Difficulties 0 and 9 lie outside the three real levels and must cost as much per miss as level
  // 3.
  for (const Case c : {Case{1, 0.05f}, Case{2, 0.1f}, Case{3, 0.15f}, Case{0, 0.15f}, Case{9, 0.15f}}) {
    SCOPED_TRACE("difficulty " + std::to_string(c.difficulty));
    MoleTestScene s(c.difficulty);
    s.start();
    const double started = s.now();
    // Half full leaves room to fall, so a miss shows as a drop; a bar at zero would hide it.
    s.bar().setFillAmount(0.5f);
    // `until` gives -1 once its time limit is passed and otherwise the seconds it took, so zero or
    // more means the condition was met.
    ASSERT_GE(s.until([&] { return s.moleUp() >= 0; }), 0);
    const double rose = s.now();
    EXPECT_TRUE(InFrame(rose - started, 1.0));
    const int hole = s.moleUp();
    // Ends only the chain that sends up new moles. The sequence of this mole runs on, and no other
    // mole can move the bar during the measurements below.
    s.game().stopRoutine("loadTopo");  // this one mole alone
    EXPECT_EQ(s.heard("mole/up"), 1);
    SceneObject& topo = s.part(hole, "topo");
    SceneObject& fora = s.part(hole, "topofora");
    constexpr float low = Game6_Mole::kLow, high = Game6_Mole::kHigh;
    EXPECT_FLOAT_EQ(topo.rect().anchoredPosition.y, low);
    EXPECT_FLOAT_EQ(high - low, 250) << "a mole rises its whole height";
    EXPECT_FLOAT_EQ(topo.get<Image>()->fillAmount(), 0) << "it comes up from down the hole, unseen";

    // Rising: an ease-in over a second of real time, shown above the rim only.
    s.rt.advance(0.5);
    // The expected height comes from the clock, not from a flat 0.5 s, so it is right for
    // whichever frame the advance ended on.
    const float halfway = low + (high - low) * applyEase(Ease::EaseIn, float(s.now() - rose));
    EXPECT_NEAR(topo.rect().anchoredPosition.y, halfway, 1e-3);
    EXPECT_LT(topo.rect().anchoredPosition.y, (low + high) / 2) << "slow at first";
    // The picture's fill is the share of the climb done so far: 100 of the 250 units up gives 0.4,
    // which cuts the mole off at the rim.
    EXPECT_NEAR(topo.get<Image>()->fillAmount(), (halfway - low) / (high - low), 1e-3);

    ASSERT_GE(s.until([&] { return fora.activeSelf(); }), 0);
    EXPECT_TRUE(InFrame(s.now() - rose, 1.0));
    EXPECT_FLOAT_EQ(topo.rect().anchoredPosition.y, high);
    EXPECT_FLOAT_EQ(topo.get<Image>()->fillAmount(), 1);

    // `topofora` is active just for the hold. The rise takes 1.0 s, so an end between 1.5 and 2.0
    // s after the start means a hold of 0.5 to 1.0 s.
    ASSERT_GE(s.until([&] { return !fora.activeSelf(); }), 0);
    const double sinks = s.now();
    EXPECT_GE(sinks - rose, 1.5 - 1e-6);
    EXPECT_LT(sinks - rose, 2.0 + kFrame);
    EXPECT_TRUE(topo.activeSelf());

    // The way down takes half the time of the way up, and hiding `topo` is what frees the hole.
    ASSERT_GE(s.until([&] { return !topo.activeSelf(); }), 0);
    EXPECT_TRUE(InFrame(s.now() - sinks, 0.5));
    EXPECT_FLOAT_EQ(topo.rect().anchoredPosition.y, low);
    EXPECT_FLOAT_EQ(topo.get<Image>()->fillAmount(), 0);
    EXPECT_TRUE(s.game().holeFree(hole)) << "an unhit hole is free once its mole is down";
    EXPECT_FLOAT_EQ(s.bar().fillAmount(), 0.5f) << "not judged yet";

    // Judgement comes 1.0 s after the sinking began, thus 0.5 s after the hole became free. At
    // difficulty 2 the bar then goes from 0.5 to 0.4.
    ASSERT_GE(s.until([&] { return s.bar().fillAmount() < 0.5f; }), 0);
    EXPECT_TRUE(InFrame(s.now() - sinks, 1.0));
    EXPECT_FLOAT_EQ(s.bar().fillAmount(), 0.5f - c.miss);
  }
}

TEST(MoleTimelineTest, AMissWithAnEmptyBarLeavesItEmpty) {
  MoleTestScene s(3);
  s.start();
  ASSERT_GE(s.until([&] { return s.moleUp() >= 0; }), 0);
  const int hole = s.moleUp();
  s.game().stopRoutine("loadTopo");
  ASSERT_GE(s.until([&] { return s.game().holeFree(hole); }), 0);
  // The judgement is due 0.5 s after the hole frees, so 0.6 s is enough to be past it. Without a
  // floor the bar would stand at -0.15.
  s.rt.advance(0.6);
  EXPECT_EQ(s.bar().fillAmount(), 0);
}

TEST(MoleBarTest, HitsWithoutAMissFillTheBarAndTheWinLayerOpensTwoSecondsLater) {
  struct Case {
    int difficulty, hits;
  };
  // Difficulty 4 is beyond the last level and needs the same twenty hits as level 3.
  for (const Case c : {Case{1, 10}, Case{2, 15}, Case{3, 20}, Case{4, 20}}) {
    SCOPED_TRACE("difficulty " + std::to_string(c.difficulty));
    MoleTestScene s(c.difficulty, {1920, 1080, std::uint64_t(c.difficulty)});
    s.start();
    int hits = 0;
    double lastHit = -1;
    // The 90 s limit ends the loop if the bar never fills. The clock stands still after a hit, so
    // a press has to take `topo` down at once; otherwise the same hole would be found again and
    // again.
    while (!s.game().stopped() && s.now() < 90) {
      // Every mole is hit the moment it shows, so none is ever missed.
      if (const int h = s.moleUp(); h >= 0) {
        s.game().onClickTopo(h);
        ++hits;
        lastHit = s.now();
      } else {
        s.rt.step();
      }
    }
    EXPECT_EQ(hits, c.hits);
    // Compared exactly on purpose: ten float additions of 0.1f come to slightly more than 1, and
    // that excess must not show in the bar.
    EXPECT_EQ(s.bar().fillAmount(), 1);
    EXPECT_EQ(s.heard("mole/bonk"), c.hits);
    ASSERT_EQ(s.heard("sfx/complete"), 1);
    for (const auto& h : s.happened)
      if (h.text == "sfx/complete") {
        EXPECT_DOUBLE_EQ(h.at, lastHit) << "with the last hit";
      }

    ASSERT_GE(s.until([&] { return s.winLayer().activeInHierarchy(); }), 0);
    EXPECT_TRUE(InFrame(s.now() - lastHit, 2.0));

    // After the win: the chain of calls goes on, but no mole comes up and presses do nothing.
    s.rt.advance(4);
    EXPECT_TRUE(s.game().routineRunning("loadTopo"));
    for (int i = 0; i < 9; ++i) s.game().onClickTopo(i);
    int upAfter = 0, bonksAfter = 0;
    // `since` includes events at the given time, so the tiny offset leaves out the bonk of the
    // winning hit itself.
    for (const auto& h : s.since(lastHit + 1e-9)) {
      upAfter += h.text == "mole/up";
      bonksAfter += h.text == "mole/bonk";
    }
    EXPECT_EQ(upAfter, 0);
    EXPECT_EQ(bonksAfter, 0);
  }
}

TEST(MoleHitTest, AHitWhileTheMoleIsFullyOutKnocksItAndIsNoMiss) {
  MoleTestScene s(1);
  s.start();
  ASSERT_GE(s.until([&] { return s.moleUp() >= 0; }), 0);
  const int hole = s.moleUp();
  s.game().stopRoutine("loadTopo");
  SceneObject& fora = s.part(hole, "topofora");
  SceneObject& touch = s.part(hole, "topotouch");
  ASSERT_GE(s.until([&] { return fora.activeSelf(); }), 0);
  // One more frame puts the press inside the hold rather than on the frame that begins it.
  s.rt.step();

  const double hit = s.now();
  s.game().onClickTopo(hole);
  EXPECT_FALSE(s.part(hole, "topo").activeSelf());
  EXPECT_TRUE(touch.activeSelf());
  EXPECT_EQ(touch.get<Animator>()->state(), "Colp");
  EXPECT_FLOAT_EQ(touch.rect().anchoredPosition.y, 0) << "knocked where it stood";
  EXPECT_FLOAT_EQ(s.bar().fillAmount(), 0.1f);
  // No frame has run since the press, so this list holds what the press alone caused: a single
  // bonk.
  const auto heard = s.since(hit);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].text, "mole/bonk");
  EXPECT_DOUBLE_EQ(heard[0].volume, 1.0);

  ASSERT_GE(s.until([&] { return !fora.activeSelf(); }), 0);
  const double sinks = s.now();
  s.rt.step();
  EXPECT_FALSE(s.game().holeFree(hole)) << "the knocked mole keeps its hole";
  // The knocked picture goes away 1.0 s after the sinking began, the moment at which an unhit mole
  // would be judged a miss.
  ASSERT_GE(s.until([&] { return !touch.activeSelf(); }), 0);
  EXPECT_TRUE(InFrame(s.now() - sinks, 1.0));
  EXPECT_FLOAT_EQ(s.bar().fillAmount(), 0.1f) << "a knocked mole is not a miss";
  EXPECT_TRUE(s.game().holeFree(hole));
}

TEST(MoleHitTest, AnOldMolesLastStepLeavesANewerMoleInTheSameHoleAlone) {
  MoleTestScene s(1);
  s.start();
  s.bar().setFillAmount(0.5f);
  ASSERT_GE(s.until([&] { return s.moleUp() >= 0; }), 0);
  const int hole = s.moleUp();
  s.game().stopRoutine("loadTopo");
  SceneObject& touch = s.part(hole, "topotouch");

  // The first mole goes down unhit; while its sequence still waits for its
  // judgement, a new mole comes up in the freed hole and is hit.
  ASSERT_GE(s.until([&] { return s.game().holeFree(hole); }), 0);
  const double firstDown = s.now();
  // Started by hand because the chain is stopped and would pick a hole of its own; here both
  // sequences must share one hole.
  s.game().startRoutine("showTopo", s.game().showTopo(hole));
  s.rt.advance(0.2);
  s.game().onClickTopo(hole);
  const float afterHit = 0.5f + 0.1f;
  EXPECT_FLOAT_EQ(s.bar().fillAmount(), afterHit);

  // Half a second after going down the first mole is judged: the bar goes from 0.6 to 0.55, and
  // `touch`, which now belongs to the second mole, must stay.
  ASSERT_GE(s.until([&] { return s.now() >= firstDown + 0.5 + kFrame; }), 0);
  EXPECT_FLOAT_EQ(s.bar().fillAmount(), afterHit - 0.05f) << "the first mole was missed and counts so";
  EXPECT_TRUE(touch.activeSelf()) << "the new mole stays knocked until its own sequence ends";

  ASSERT_GE(s.until([&] { return !touch.activeSelf(); }), 0);
  // A 1.0 s rise, a hold of at least 0.5 s and 1.0 s from sinking to the last step make 2.5 s at
  // the earliest.
  EXPECT_GE(s.now() - firstDown, 2.5 - kFrame) << "hidden by its own sequence, at 2.0 s + its hold";
  s.rt.advance(0.5);
  EXPECT_FLOAT_EQ(s.bar().fillAmount(), afterHit - 0.05f) << "and the hit mole is no miss";
}

TEST(MolePressTest, PressesOnEmptyHolesOrKnockedMolesCountNothing) {
  MoleTestScene s(1);
  s.start();
  s.rt.advance(0.5);
  // No mole rises before 1.0 s, so all nine holes are empty here; -1 and 9 lie just outside them
  // and must be ignored as well.
  for (int i = -1; i <= 9; ++i) s.game().onClickTopo(i);
  // A tap on the screen over an empty hole reaches nothing either.
  s.rt.tap(screenRect(s.engine(), *s.game().topos[4]).centre());
  EXPECT_EQ(s.heard("mole/bonk"), 0);
  EXPECT_EQ(s.bar().fillAmount(), 0);

  ASSERT_GE(s.until([&] { return s.moleUp() >= 0; }), 0);
  const int hole = s.moleUp();
  s.game().onClickTopo(hole);
  // Repeated in the same frame and again one frame later: a knocked mole gives neither a second
  // bonk nor a second step of the bar.
  s.game().onClickTopo(hole);
  s.rt.step();
  s.game().onClickTopo(hole);
  EXPECT_EQ(s.heard("mole/bonk"), 1);
  EXPECT_FLOAT_EQ(s.bar().fillAmount(), 0.1f);
}

TEST(MolePressTest, TwoFingersKnockTwoMolesAtOnce) {
  MoleTestScene s(1, {1920, 1080, 5});
  s.start();
  int a = -1, b = -1;
  ASSERT_GE(s.until(
                [&] {
                  // Cleared on each check so both holes come from the same frame. The first match
                  // goes to `a` and later ones to `b`, so `b` is set only when two different moles
                  // are up.
                  a = b = -1;
                  // Up far enough that the middle of the mole shows above the rim.
                  for (int i = 0; i < 9; ++i)
                    if (s.up(i) && s.part(i, "topo").get<Image>()->fillAmount() > 0.6f) (a < 0 ? a : b) = i;
                  return b >= 0;
                },
                30),
            0);
  // Both points are taken before the presses, since a hit hides `topo`.
  const Vec2 pa = screenRect(s.engine(), s.part(a, "topo")).centre();
  const Vec2 pb = screenRect(s.engine(), s.part(b, "topo")).centre();
  s.rt.down(1, pa);
  s.rt.down(2, pb);
  s.rt.step();
  EXPECT_EQ(s.heard("mole/bonk"), 2) << "knocked as the fingers land, before they lift";
  s.rt.up(1, pa);
  s.rt.up(2, pb);
  s.rt.step();
  EXPECT_EQ(s.heard("mole/bonk"), 2);
  EXPECT_TRUE(s.part(a, "topotouch").activeSelf());
  EXPECT_TRUE(s.part(b, "topotouch").activeSelf());
  EXPECT_FLOAT_EQ(s.bar().fillAmount(), 0.1f + 0.1f);
}

TEST(MoleHolesTest, AHoleNeverHoldsTwoMolesAndSeveralMolesAreUpAtOnce) {
  MoleTestScene s(2, {1920, 1080, 5});
  s.start();
  int most = 0, started = 0, seen = 0;
  std::array<std::array<bool, 3>, 9> before{};
  const char* parts[] = {"topo", "topofora", "topotouch"};
  while (s.now() < 60) {
    // The state before the step is kept because a new mole makes its own hole busy; only the
    // earlier state tells whether the hole was free when it was chosen.
    for (int i = 0; i < 9; ++i)
      for (int k = 0; k < 3; ++k) before[i][k] = s.part(i, parts[k]).activeSelf();
    s.rt.step();
    int up = 0;
    for (int i = 0; i < 9; ++i) {
      const bool busy = before[i][0] || before[i][1] || before[i][2];
      if (s.up(i) && !before[i][0]) {
        ++started;
        EXPECT_FALSE(busy) << "hole " << i << " at " << s.now();
        // Every third mole is hit, so knocked moles keep their holes busy too.
        if (++seen % 3 == 0) s.game().onClickTopo(i);
      }
      // A hole counts once, whether its mole is up or knocked.
      up += s.up(i) || s.part(i, "topotouch").activeSelf();
    }
    most = std::max(most, up);
  }
  EXPECT_GT(started, 30);
  EXPECT_GE(most, 3);
}

TEST(MoleHolesTest, WithEveryHoleBusyNoMoleComesUpAndTheNextCallTriesAgain) {
  MoleTestScene s(1);
  s.start();
  // An active `topotouch` alone makes a hole busy. No sequence runs for these nine, so they stay
  // busy until the test clears one.
  for (int i = 0; i < 9; ++i) s.part(i, "topotouch").setActive(true);
  s.rt.advance(6);  // several calls of the chain, each finding no free hole
  EXPECT_EQ(s.heard("mole/up"), 0);
  EXPECT_TRUE(s.game().routineRunning("loadTopo"));

  s.part(4, "topotouch").setActive(false);
  // The limit is the longest wait allowed between two tries of the chain, 2.0 s, plus a frame.
  EXPECT_GE(s.until([&] { return s.up(4); }, 2.0 + kFrame), 0) << "the freed hole gets the next mole";
  EXPECT_EQ(s.moleUp(), 4);
}

TEST(MoleAssetsMissingTest, WithoutItsPicturesAndSoundsTheGameStillPlaysAndSaysSoOnce) {
  MoleTestScene s(1);
  // The app's own assets only, and no baked clips (the build bakes the game's
  // effects too): the game's pictures and effects are missing.
  testing::ScratchDir empty;
  // Swapped in before `start`, so the scene is built and played with the empty folder from its
  // first frame.
  s.engine().setResources(std::make_unique<AssetRegistry>(empty.path(), nullptr, &s.engine().log()));
  s.start();
  ASSERT_GE(s.until([&] { return s.moleUp() >= 0; }), 0);
  s.game().onClickTopo(s.moleUp());
  EXPECT_FLOAT_EQ(s.bar().fillAmount(), 0.1f);
  // A missing sound leaves no bonk to be heard, yet the hit above still moved the bar.
  EXPECT_EQ(s.heard("mole/bonk"), 0);
  int lines = 0;
  for (const auto& h : s.happened) lines += h.kind == "log" && h.text == "assets: no picture \"mole/mole\"";
  EXPECT_EQ(lines, 1) << "nine moles, one line";
  EXPECT_TRUE(s.logged("assets: no sound \"mole/up\""));
}

}  // namespace
}  // namespace wumbly
