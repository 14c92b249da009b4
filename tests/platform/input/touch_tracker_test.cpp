// Raw finger events become per-frame touches with phases.
#include <gtest/gtest.h>

#include "platform/input/input.h"

namespace wumbly {
namespace {

std::vector<TouchPhase> phasesOf(const std::vector<Touch>& touches) {
  std::vector<TouchPhase> out;
  for (auto& t : touches) out.push_back(t.phase);
  return out;
}

using P = TouchPhase;

TEST(TouchTrackerTest, ADragGoesThroughEveryPhaseWithItsMovement) {
  TouchTracker tr;
  tr.down(0, {10, 10});
  EXPECT_EQ(phasesOf(tr.frame()), (std::vector{P::Began}));
  EXPECT_EQ(phasesOf(tr.frame()), (std::vector{P::Stationary}));
  tr.move(0, {15, 30});
  auto moved = tr.frame();
  ASSERT_EQ(phasesOf(moved), (std::vector{P::Moved}));
  EXPECT_FLOAT_EQ(moved[0].deltaPosition.y, 20);
  tr.up(0, {15, 30});
  EXPECT_EQ(phasesOf(tr.frame()), (std::vector{P::Ended}));
  EXPECT_TRUE(tr.frame().empty());
  EXPECT_FALSE(tr.anyDown());
}

TEST(TouchTrackerTest, AQuickTapBetweenFramesIsStillSeenBeginAndEnd) {
  TouchTracker tr;
  tr.down(3, {1, 2});
  tr.up(3, {1, 2});
  auto first = tr.frame();
  ASSERT_EQ(phasesOf(first), (std::vector{P::Began}));
  EXPECT_EQ(first[0].fingerId, 3);
  EXPECT_EQ(phasesOf(tr.frame()), (std::vector{P::Ended}));
  EXPECT_TRUE(tr.frame().empty());
}

TEST(TouchTrackerTest, FingersAreIndependentAndCancelEndsOnlyItsOwn) {
  TouchTracker tr;
  tr.down(0, {0, 0});
  tr.down(1, {50, 50});
  EXPECT_EQ(phasesOf(tr.frame()), (std::vector{P::Began, P::Began}));
  tr.cancel(1);
  tr.move(0, {5, 0});
  EXPECT_EQ(phasesOf(tr.frame()), (std::vector{P::Moved, P::Canceled}));
  EXPECT_EQ(phasesOf(tr.frame()), (std::vector{P::Stationary}));
  tr.move(7, {1, 1});  // never went down: ignored
  tr.up(7, {1, 1});
  EXPECT_EQ(tr.frame().size(), 1u);
}

}  // namespace
}  // namespace wumbly
