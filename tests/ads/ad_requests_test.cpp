// The advertising requests never fail their caller: with no manager they do
// nothing, with one every request reaches it once.
#include "ads/ad_requests.h"

#include <gtest/gtest.h>

#include "shell/shell_fixture.h"

namespace wumbly::testing {
namespace {

TEST(AdRequestsTest, WithoutAManagerNothingHappensAndTheCallerCarriesOn) {
  // The manager hears requests while it is there, and nothing once it has left.
  CountingAds gone;
  AdEmpty::Instance = &gone;
  adShowChaPing();
  adShowNative(false);
  ASSERT_EQ(gone.chaPing, 1);
  ASSERT_EQ(gone.native, (std::vector<bool>{false}));

  AdEmpty::Instance = nullptr;
  int nextStep = 0;
  adShowChaPing();
  ++nextStep;
  adShowNative(true);
  ++nextStep;
  EXPECT_EQ(nextStep, 2);
  EXPECT_EQ(gone.chaPing, 1);
  EXPECT_EQ(gone.native, (std::vector<bool>{false}));
}

TEST(AdRequestsTest, EachRequestReachesTheManagerOnce) {
  CountingAds ads;
  AdEmpty::Instance = &ads;
  adShowChaPing();
  adShowChaPing();
  adShowNative(true);
  AdEmpty::Instance = nullptr;
  EXPECT_EQ(ads.chaPing, 2) << "an overlay shown twice asks twice";
  EXPECT_EQ(ads.native, (std::vector<bool>{true}));
}

}  // namespace
}  // namespace wumbly::testing
