// Cloud flight, rule by rule: the drift and its wrap, which cloud a finger
// picks, which finger holds it, where a drop is decided, the wrong pipe's
// glide back and the deal of each difficulty.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "assets/asset_registry.h"
#include "games/cloud/cloud_assets.h"
#include "games/cloud/cloud_test_scene.h"
#include "platform/core/scene_object.h"
#include "platform/ui/screen.h"

namespace wumbly {
namespace {

using testing::CloudTestScene;

// The step count isn't assumed but read off the first background, since frames and physics steps
// don't line up. At difficulty 2, half a second is about 25 steps of 0.02 s, so a background
// should move about 50 and a cloud about 100.
TEST(CloudDriftTest, BackgroundsMoveByTheVelocityAndCloudsTwiceAsFastPerPhysicsStep) {
  for (int difficulty : {1, 2, 3}) {
    CloudTestScene s(difficulty);
    Game10_Cloud& g = s.component();
    EXPECT_EQ(g.velocity, difficulty == 1 ? 1.f : 2.f) << difficulty;
    const float bg0 = g.background1->position().x, c0 = s.cloud(3).position().x;
    const double t0 = s.engine().clock().time;
    s.game.rt.advance(0.5);
    // The steps that ran, counted from the background's own move.
    const float moved = bg0 - g.background1->position().x;
    const int steps = int(std::lround(moved / g.velocity));
    // The allowance of one step covers where the half second happens to start and end between two
    // physics steps.
    EXPECT_NEAR(steps, (s.engine().clock().time - t0) / 0.02, 1.01) << difficulty;
    EXPECT_NEAR(moved, steps * g.velocity, 0.01);
    // The difference equals the drift only while cloud 3 doesn't wrap inside the half second.
    EXPECT_NEAR(c0 - s.cloud(3).position().x, 2 * steps * g.velocity, 0.01) << difficulty;
    EXPECT_NEAR(g.background2->position().x - g.background1->position().x, 1920, 0.01);
  }
}

TEST(CloudDriftTest, TheBackgroundsLeapfrogWithoutASeamOnAnOddWidthToo) {
  for (int width : {1920, 1081}) {
    CloudTestScene s(3, {width, 1080, 5});
    Game10_Cloud& g = s.component();
    // Integer halving drops the odd pixel: 1081 / 2 gives 540, not 540.5. The exact half would put
    // the expected wrap off by half a pixel.
    const float limit = float(-(width / 2));  // -540 for 1081
    bool wrapped1 = false, wrapped2 = false;
    float last1 = g.background1->position().x, last2 = g.background2->position().x;
    // At two units per 0.02 s step a background covers 100 a second, so the two wraps lie 1920 /
    // 100 = 19.2 s apart. 45 s of frames leaves room for both, and the loop ends as soon as they
    // have been seen.
    for (int frame = 0; frame < 60 * 45 && !(wrapped1 && wrapped2); ++frame) {
      s.game.rt.step();
      const float x1 = g.background1->position().x, x2 = g.background2->position().x;
      // The drift only ever lowers x, so a rise between two frames can only be the wrap.
      if (x1 > last1) {
        wrapped1 = true;
        // It left only once below the limit, and came back just right of the other.
        EXPECT_LT(last1 - 2 * g.velocity, limit + 0.001f) << width;
        EXPECT_GE(last1, limit - 2 * g.velocity) << width;
        EXPECT_NEAR(x1, x2 + float(width), 0.1) << width;
      }
      if (x2 > last2) {
        wrapped2 = true;
        EXPECT_NEAR(x2, x1 + float(width), 0.1) << width;
      }
      // Side by side, one screen apart, always (to well under a pixel).
      ASSERT_NEAR(std::abs(x2 - x1), float(width), 0.1) << width << " frame " << frame;
      EXPECT_GE(std::min(x1, x2), limit - 2 * g.velocity) << width;
      last1 = x1;
      last2 = x2;
    }
    EXPECT_TRUE(wrapped1 && wrapped2) << width;
  }
}

// Two copies of the hills side by side show no seam: where the ridge tops
// out at the right edge and at the left edge differ no more than between any
// two neighbouring columns.
TEST(CloudDriftTest, TheHillsJoinThemselvesAtTheirEdges) {
  AssetRegistry assets("/nonexistent", nullptr, nullptr);
  addCloudAssets(assets);
  for (const CloudSky& sky : cloudSkies()) {
    const PictureRef hills = assets.picture(sky.hills);
    ASSERT_TRUE(hills) << sky.hills;
    ASSERT_EQ(hills->width, sky.width);
    ASSERT_EQ(hills->height, sky.hillsHeight);
    // The first row of green down a column: sky is bluer than green.
    auto top = [&](int x) {
      int y = 0;
      while (y < hills->height && hills->pixel(x, y)[1] <= hills->pixel(x, y)[2]) ++y;
      return y;
    };
    int steepest = 0;
    for (int x = 1; x < hills->width; ++x) steepest = std::max(steepest, std::abs(top(x) - top(x - 1)));
    EXPECT_GT(top(0), 0) << sky.hills << ": the sky shows above the hills";
    EXPECT_LT(top(0), hills->height) << sky.hills;
    EXPECT_LE(std::abs(top(0) - top(hills->width - 1)), steepest + 1) << sky.hills;
  }
}

TEST(CloudDriftTest, ACloudLeavingOnTheLeftComesBackOnTheRightAtItsHeight) {
  CloudTestScene s(3);
  SceneObject& c = s.cloud(0);
  // One unit short of the leaving point, so the first physics step carries the cloud past it and
  // 30 frames are plenty.
  c.setLocalPosition({Game10_Cloud::kCloudLeaveX + 1, 333, 0});
  bool back = false;
  for (int frame = 0; frame < 30 && !back; ++frame) {
    s.game.rt.step();
    back = c.localPosition().x > 0;
  }
  ASSERT_TRUE(back);
  // The loop stops in the frame of the return, before a further step can drift the cloud on, so
  // the exact return position can be compared.
  EXPECT_FLOAT_EQ(c.localPosition().x, Game10_Cloud::kCloudReturnX);
  EXPECT_FLOAT_EQ(c.localPosition().y, 333);
  // Off screen at both ends of its path, so it never pops in or out in view.
  const float w = float(s.engine().screen().width());
  EXPECT_GE(c.get<BoxCollider>()->bounds().x, w);
  c.setLocalPosition({Game10_Cloud::kCloudLeaveX, 333, 0});
  EXPECT_LE(c.get<BoxCollider>()->bounds().x + c.get<BoxCollider>()->bounds().w, 0);
}

TEST(CloudTouchTest, WhereCloudsOverlapTheHighestIndexIsPickedAndComesToTheTop) {
  CloudTestScene s;
  // Cloud 9 is neither the first nor the last to be placed here, so the order of placing can't be
  // what makes it win.
  for (int i : {2, 9, 5}) s.cloud(i).setLocalPosition({900, 400, 0});
  s.game.rt.step();
  // Read after the frame has run, because the clouds have drifted from where they were put.
  const Vec2 p = s.at(s.cloud(9));
  // A finger number other than 0 shows that the finger itself is remembered, not a default.
  ASSERT_EQ(s.game.play(CloudTestScene::line(0, "down", 3, p)), "");
  EXPECT_EQ(s.component().held(), 9);
  EXPECT_EQ(s.component().holdingFinger(), 3);
  EXPECT_EQ(s.cloud(9).siblingIndex(), s.cloud(9).parent()->childCount() - 1);
  ASSERT_EQ(s.game.happened.back().text, "sfx/touch");
  EXPECT_DOUBLE_EQ(s.game.happened.back().volume, 0.25);
}

TEST(CloudTouchTest, OnlyTheHoldingFingerMovesOrDropsTheCloud) {
  CloudTestScene s;
  Game10_Cloud& g = s.component();
  const int right = s.pipeFor(1, true);
  const Vec2 pipe = s.at(s.pipe(right));
  ASSERT_EQ(s.game.play(CloudTestScene::line(0, "down", 1, s.at(s.cloud(1)))), "");
  ASSERT_EQ(g.held(), 1);
  // A second finger lands on another cloud, moves to the right pipe and lifts there.
  const Vec2 other = s.at(s.cloud(4));
  // This would be a whole delivery if the second finger were followed: down on a cloud, over to a
  // pipe, up. It ends on the pipe that is right for the held cloud 1, so a lift credited to the
  // wrong finger would show as a delivery.
  ASSERT_EQ(
      s.game.play(CloudTestScene::line(0, "down", 2, other) + CloudTestScene::line(0.1, "move", 2, pipe) +
                  CloudTestScene::line(0.2, "up", 2, pipe)),
      "");
  EXPECT_EQ(g.held(), 1) << "the second finger picked nothing up";
  EXPECT_TRUE(s.cloud(1).activeSelf()) << "nor delivered the held cloud";
  // Screen y grows downwards, so a smaller y means the cloud is still well above the pipe.
  EXPECT_LT(s.at(s.cloud(1)).y, pipe.y - 200) << "nor moved it";
  EXPECT_EQ(s.game.heard("sfx/right") + s.game.heard("sfx/wrong"), 0);
  // The holding finger does.
  ASSERT_EQ(s.game.play(CloudTestScene::line(0, "move", 1, pipe) + CloudTestScene::line(0.1, "up", 1, pipe)),
            "");
  EXPECT_FALSE(s.cloud(1).activeSelf());
  EXPECT_EQ(g.held(), -1);
  EXPECT_EQ(s.game.heard("sfx/right"), 1);
}

TEST(CloudTouchTest, TheDropIsDecidedWhereTheFingerLiftsNotWhereTheCloudDrifted) {
  // At this difficulty a cloud moves 2 * 2 = 4 units per 0.02 s step, so the 1.4 s between the
  // move and the lift take it about 280 units from the pipe.
  CloudTestScene s(3);  // the fast drift
  const int right = s.pipeFor(2, true);
  const Vec2 pipe = s.at(s.pipe(right));
  // Carried over its pipe, then held still while it drifts well away from it,
  // and lifted there: the finger is still on the pipe.
  ASSERT_EQ(
      s.game.play(CloudTestScene::line(0, "down", 0, s.at(s.cloud(2))) +
                  CloudTestScene::line(0.1, "move", 0, pipe) + CloudTestScene::line(1.5, "up", 0, pipe)),
      "");
  EXPECT_EQ(s.game.heard("sfx/right"), 1);
  EXPECT_FALSE(s.cloud(2).activeSelf());

  // Carried over its pipe, and the finger slides off sideways before lifting: not delivered.
  const int twin = 8;
  // Cloud 8 is the twin of cloud 2 (index i + 6 has the same name), so this pipe would accept it
  // too and only the lifting point can prevent the delivery. That point lies 400 pixels above the
  // pipe.
  const Vec2 beside = pipe + Vec2{0, -400};
  ASSERT_EQ(
      s.game.play(CloudTestScene::line(0, "down", 0, s.at(s.cloud(twin))) +
                  CloudTestScene::line(0.1, "move", 0, pipe) + CloudTestScene::line(0.2, "up", 0, beside)),
      "");
  EXPECT_TRUE(s.cloud(twin).activeSelf());
  // Still the one from the first half of the test.
  EXPECT_EQ(s.game.heard("sfx/right"), 1);
  EXPECT_EQ(s.game.heard("sfx/wrong"), 0) << "over no pipe: silence";
}

TEST(CloudTouchTest, LiftedOverNoPipeTheCloudStaysAtItsNewHeightAndWrapsThere) {
  CloudTestScene s(3);
  const Vec2 to{960, 540};
  ASSERT_EQ(s.carry(0, to), "");
  const float y = s.cloud(0).localPosition().y;
  // A different height from the dealt one proves that the later height checks aren't met by a
  // cloud that simply went home.
  EXPECT_NE(y, s.component().pos_y_init[0]);
  EXPECT_EQ(s.component().held(), -1);
  bool wrapped = false;
  float lastX = s.cloud(0).localPosition().x;
  // About 200 units a second for 12 s is 2400 units, more than the way from mid-screen to the left
  // edge and out.
  for (int frame = 0; frame < 60 * 12 && !wrapped; ++frame) {
    s.game.rt.step();
    wrapped = s.cloud(0).localPosition().x > lastX;
    lastX = s.cloud(0).localPosition().x;
    ASSERT_FLOAT_EQ(s.cloud(0).localPosition().y, y);
  }
  EXPECT_TRUE(wrapped);
}

TEST(CloudTouchTest, AWrongPipePlaysTheMissSoftlyAndTheCloudGlidesBackToItsHeightInHalfASecond) {
  CloudTestScene s;
  const int wrong = s.pipeFor(3, false);
  ASSERT_EQ(s.carry(3, s.at(s.pipe(wrong))), "");
  ASSERT_EQ(s.game.heard("sfx/wrong"), 1);
  EXPECT_DOUBLE_EQ(s.game.happened.back().volume, 0.5);
  EXPECT_TRUE(s.cloud(3).activeSelf());
  // The drop happens somewhere inside the played script, so the glide is timed from the moment the
  // miss was heard and not from when the script returned.
  double droppedAt = 0;
  for (const auto& h : s.game.happened)
    if (h.text == "sfx/wrong") droppedAt = h.at;
  const float home = s.component().pos_y_init[3];
  const float x0 = s.cloud(3).position().x;
  // Straight back, at one pace, arriving 0.5 s after the drop and staying there.
  float lastY = s.cloud(3).localPosition().y, pace = 0;
  // Local y grows upwards, so the cloud starts well below its home height; without that distance
  // there would be no glide to measure.
  ASSERT_LT(lastY, home - 100);
  while (s.engine().clock().time < droppedAt + 0.6) {
    s.game.rt.step();
    const double since = s.engine().clock().time - droppedAt;
    const float y = s.cloud(3).localPosition().y;
    // The small margin sends a frame that lands on 0.5 s, give or take rounding, to the branch
    // that expects the cloud to have arrived.
    if (since < 0.5 - 1e-6) {
      EXPECT_LT(y, home) << since;
      // The first frame has no earlier pace to compare with; it only sets one.
      if (pace > 0) {
        EXPECT_NEAR(y - lastY, pace, pace * 0.01f) << since;
      }
      pace = y - lastY;
    } else {
      EXPECT_FLOAT_EQ(y, home) << since;
    }
    lastY = y;
  }
  // Fails if no gliding frame was seen, in which case the pace checks above would have passed
  // without testing anything.
  EXPECT_GT(pace, 0);
  // Its x only drifted on from where it was dropped.
  const float drift = x0 - s.cloud(3).position().x;
  EXPECT_GT(drift, 0);
  // 0.6 s is 30 steps of 2 units at velocity 1, so 60, plus one step's 2 for the frame that runs
  // over.
  EXPECT_LE(drift, 0.6f / 0.02f * 2 * s.component().velocity + 2 * s.component().velocity);
  EXPECT_EQ(s.component().progress_bar->fillAmount(), 0);
}

TEST(CloudTouchTest, ACloudPickedUpWhileGlidingFollowsTheFingerNotTheGlide) {
  CloudTestScene s;
  const int wrong = s.pipeFor(0, false);
  ASSERT_EQ(s.carry(0, s.at(s.pipe(wrong))), "");
  const Vec2 now = s.at(s.cloud(0));
  const Vec2 to{960, 600};
  ASSERT_EQ(s.game.play(CloudTestScene::line(0, "down", 0, now) + CloudTestScene::line(0.05, "move", 0, to)),
            "");
  // As long as a whole glide, so a glide still running would by now have pulled the cloud to its
  // home height. Only y is compared, since x may drift meanwhile.
  s.game.rt.advance(0.5);
  EXPECT_NEAR(s.at(s.cloud(0)).y, to.y, 1);
}

TEST(CloudRoundTest, TwelveDeliveriesFillTheBarAndTheWinLayerOpensTwoSecondsLater) {
  CloudTestScene s;
  Game10_Cloud& g = s.component();
  for (int i = 0; i < Game10_Cloud::kClouds; ++i) {
    ASSERT_EQ(s.carry(i, s.at(s.pipe(s.pipeFor(i, true)))), "") << i;
    ASSERT_FALSE(s.cloud(i).activeSelf()) << i;
    if (i == 10) {
      // Eleven equal shares of 0.084 make 0.924. A twelfth would make 1.008, so the exact 1
      // expected after the loop also shows that the bar stops at full.
      EXPECT_NEAR(g.progress_bar->fillAmount(), 0.924f, 1e-5f);
      EXPECT_FALSE(g.stopped());
    }
  }
  EXPECT_EQ(g.progress_bar->fillAmount(), 1.f);
  EXPECT_TRUE(g.stopped());
  EXPECT_EQ(s.game.heard("sfx/right"), 12);
  ASSERT_EQ(s.game.heard("sfx/complete"), 1);
  double completeAt = 0;
  for (const auto& h : s.game.happened)
    if (h.text == "sfx/complete") completeAt = h.at;
  SceneObject* win = g.WinLayer;
  // Counted from the sound itself, as the script may have run on after it. The checks at 1.95 s
  // and 2.05 s close in on the two seconds from both sides.
  s.game.rt.advance(completeAt + 1.95 - s.engine().clock().time);
  EXPECT_FALSE(win->activeSelf());
  s.game.rt.advance(0.1);
  EXPECT_TRUE(win->activeSelf());
  EXPECT_EQ(s.game.heard("sfx/win"), 1);
  // A delivered cloud drifts no more.
  const Vec3 gone = s.cloud(4).localPosition();
  s.game.rt.advance(0.5);
  EXPECT_EQ(s.cloud(4).localPosition(), gone);
}

TEST(CloudRoundTest, ADeliveredCloudCanNoLongerBeTouched) {
  CloudTestScene s;
  for (int i : {5, 11}) s.cloud(i).setLocalPosition({900, 400, 0});
  s.game.rt.step();
  const Vec2 spot = s.at(s.cloud(11));
  ASSERT_EQ(s.carry(11, s.at(s.pipe(s.pipeFor(11, true)))), "");
  // Cloud 5 kept drifting during the carry, so it is put back under the remembered spot.
  s.cloud(5).setLocalPosition({900, 400, 0});
  s.game.rt.step();
  ASSERT_EQ(s.game.play(CloudTestScene::line(0, "down", 0, spot)), "");
  EXPECT_EQ(s.component().held(), 5) << "the hidden twin above it is skipped";
}

// What each difficulty deals: which sets the six pictures come from.
TEST(CloudDealTest, EachDifficultyDrawsItsSixPicturesFromItsSets) {
  std::map<std::string, int> setOf;
  const auto& sets = cloudPictureSets();
  ASSERT_EQ(sets.size(), 8u);
  std::set<std::string> all;
  for (int k = 0; k < 8; ++k) {
    // The hardest deal takes all six pictures from a single set, so no set may hold fewer.
    ASSERT_GE(sets[k].size(), 6u);
    for (const std::string& p : sets[k]) {
      setOf[p] = k;
      all.insert(p);
    }
  }
  EXPECT_EQ(all.size(), 48u) << "no picture in two sets";
  // Difficulties 0 and 7 lie outside 1 to 3 and are dealt like 3.
  const struct {
    int difficulty;
    std::vector<int> perSet;  // how many of the six pictures each used set gives, largest first
  } cases[] = {{1, {2, 2, 2}}, {2, {3, 3}}, {3, {6}}, {0, {6}}, {7, {6}}};
  for (const auto& c : cases)
    for (std::uint64_t seed : {1u, 2u, 3u}) {
      CloudTestScene s(c.difficulty, {1920, 1080, seed});
      std::map<int, int> used;
      std::set<std::string> six;
      for (int i = 0; i < 6; ++i) {
        const std::string p = CloudTestScene::pictureOf(s.cloud(i));
        six.insert(p);
        // A picture that belongs to no set makes at() throw, which fails the test.
        ++used[setOf.at(p)];
        EXPECT_EQ(s.cloud(i).name(), std::to_string(i + 1));
        EXPECT_EQ(CloudTestScene::pictureOf(s.cloud(i + 6)), p) << "twins";
        EXPECT_EQ(s.cloud(i + 6).name(), s.cloud(i).name());
      }
      EXPECT_EQ(six.size(), 6u);
      std::vector<int> counts;
      for (auto& [set, n] : used) counts.push_back(n);
      // Sorting through reverse iterators puts the largest count first, the order perSet uses.
      // Which sets were drawn is left open; only the split is compared.
      std::sort(counts.rbegin(), counts.rend());
      EXPECT_EQ(counts, c.perSet) << "difficulty " << c.difficulty << " seed " << seed;
      // Each pipe shows one of the six, named after the clouds that carry it.
      std::set<std::string> pipes;
      for (int p = 0; p < Game10_Cloud::kPipes; ++p) {
        const std::string shown = pictureName(s.component().tuberiesSprite[p]->get<Image>()->sprite);
        pipes.insert(shown);
        // Names count from 1 and clouds from 0: a pipe named "4" belongs to cloud 3 and its twin,
        // cloud 9.
        const int cloudIndex = std::stoi(s.pipe(p).name()) - 1;
        EXPECT_EQ(CloudTestScene::pictureOf(s.cloud(cloudIndex)), shown);
      }
      // Equal sets mean that every dealt picture has a pipe, so no cloud is left without a place
      // to go.
      EXPECT_EQ(pipes, six);
    }
}

}  // namespace
}  // namespace wumbly
