/*
 * Draws from seeded generators to check the bounds of integer and real ranges, their degenerate
 * inputs and their repeatability. Integer ranges leave out the upper bound; real ranges include
 * it. Fixed seeds keep the draws the same from run to run.
 */
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <set>

namespace wumbly {
namespace {

TEST(RandomTest, IntegersStayInTheHalfOpenRangeAndReachEveryValue) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = random.range(-3, 3);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 6u);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(random.range(4, 5), 4);
    // The width of this range, 4294967295, does not fit in an int.
    const int wide = random.range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
  }
}

TEST(RandomTest, EmptyOrReversedRangesGiveTheLowerBound) {
  Random random(1);
  EXPECT_EQ(random.range(5, 5), 5);
  // The first argument is returned even when it is the larger one.
  EXPECT_EQ(random.range(5, 2), 5);
  EXPECT_EQ(random.range(2.5f, 2.5f), 2.5f);
  EXPECT_EQ(random.range(2.5f, -1.f), 2.5f);
  EXPECT_EQ(random.range(1.f, NAN), 1.f);
}

TEST(RandomTest, RealsIncludeBothEnds) {
  Random random(3);
  // Only two floats lie in this range; both must come up.
  const float lo = 1.f, hi = std::nextafter(1.f, 2.f);
  std::set<float> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.range(lo, hi));
  EXPECT_EQ(seen, (std::set<float>{lo, hi}));

  for (int i = 0; i < 1000; ++i) {
    const float v = random.value();
    ASSERT_GE(v, 0.f);
    ASSERT_LE(v, 1.f);
    // The difference of these bounds overflows a float to infinity, so scaling by it directly
    // would fail.
    const float wide = random.range(-FLT_MAX, FLT_MAX);
    ASSERT_TRUE(std::isfinite(wide));
  }
}

TEST(RandomTest, TheSameSeedRepeatsTheSequence) {
  Random a(42), b(1);
  b.seed(42);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
    EXPECT_EQ(a.range(-1.f, 1.f), b.range(-1.f, 1.f));
  }
}

}  // namespace
}  // namespace wumbly
