// The advertising requests never fail their caller: with no manager they do
// nothing, with one every request reaches it once.
#include "ads/ad_requests.h"

#include <gtest/gtest.h>

#include "shell/shell_fixture.h"

namespace wumbly::testing {
namespace {

TEST(AdRequestsTest, WithoutAManagerNothingHappensAndTheCallerCarriesOn) {
  CountingAds gone;  // a manager that has left the process hears nothing more
  AdEmpty::Instance = &gone;
  AdEmpty::Instance = nullptr;
  int nextStep = 0;
  adShowChaPing();
  ++nextStep;
  adShowNative(true);
  ++nextStep;
  EXPECT_EQ(nextStep, 2);
  EXPECT_EQ(gone.chaPing, 0);
  EXPECT_TRUE(gone.native.empty());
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
