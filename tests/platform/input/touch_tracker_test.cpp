// Raw finger events become per-frame touches with phases.
#include <gtest/gtest.h>

#include "platform/input/input.h"

namespace wumbly {
namespace {

// Reduces touches to their phases, in the order given, so that a whole frame can be compared at
// once.
std::vector<TouchPhase> phasesOf(const std::vector<Touch>& touches) {
  std::vector<TouchPhase> out;
  for (auto& t : touches) out.push_back(t.phase);
  return out;
}

using P = TouchPhase;

TEST(TouchTrackerTest, ADragGoesThroughEveryPhaseWithItsMovement) {
  TouchTracker tr;
  tr.down(0, {10, 10});
  // Calling frame() moves the tracker on: a finger that began in one frame is stationary in the
  // next unless something happens to it.
  EXPECT_EQ(phasesOf(tr.frame()), (std::vector{P::Began}));
  EXPECT_EQ(phasesOf(tr.frame()), (std::vector{P::Stationary}));
  tr.move(0, {15, 30});
  auto moved = tr.frame();
  ASSERT_EQ(phasesOf(moved), (std::vector{P::Moved}));
  // The movement since the previous frame: 30 - 10 = 20.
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
  // Both events came before this frame, yet only the beginning is reported; the end is held back
  // for the next one.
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
  // Touches come in the order the fingers went down, so finger 0's move stands before finger 1's
  // cancellation.
  EXPECT_EQ(phasesOf(tr.frame()), (std::vector{P::Moved, P::Canceled}));
  EXPECT_EQ(phasesOf(tr.frame()), (std::vector{P::Stationary}));
  tr.move(7, {1, 1});  // never went down: ignored
  tr.up(7, {1, 1});
  // The one touch left is finger 0; events for the unknown finger 7 created none.
  EXPECT_EQ(tr.frame().size(), 1u);
}

TEST(TouchTrackerTest, EverySampleBetweenTwoFramesIsKeptInOrder) {
  // A zigzag of six moves within one slow frame stays a zigzag.
  TouchTracker tr;
  tr.down(0, {0, 0});
  tr.move(0, {10, 20});
  auto began = tr.frame();
  // A move in the same frame as the press does not turn Began into Moved; it just adds a second
  // sample.
  ASSERT_EQ(phasesOf(began), (std::vector{P::Began}));
  EXPECT_EQ(began[0].samples, (std::vector<Vec2>{{0, 0}, {10, 20}}));
  const std::vector<Vec2> zigzag{{20, 0}, {30, 20}, {40, 0}, {50, 20}, {60, 0}, {70, 20}};
  for (Vec2 p : zigzag) tr.move(0, p);
  tr.move(0, {70, 20});  // the same point again adds nothing
  auto moved = tr.frame();
  ASSERT_EQ(phasesOf(moved), (std::vector{P::Moved}));
  // The samples start with the first new point. The last one of the previous frame, (10, 20), is
  // not repeated.
  EXPECT_EQ(moved[0].samples, zigzag);
  EXPECT_EQ(moved[0].position, zigzag.back());
  EXPECT_TRUE(tr.frame()[0].samples.empty());  // standing still
  tr.up(0, {80, 0});
  auto ended = tr.frame();
  ASSERT_EQ(phasesOf(ended), (std::vector{P::Ended}));
  // Lifting at a new place adds that place as a sample, so the final stretch of a stroke is not
  // lost.
  EXPECT_EQ(ended[0].samples, (std::vector<Vec2>{{80, 0}}));
}

}  // namespace
}  // namespace wumbly
