// The advertising requests never fail their caller: with no manager they do
// nothing, with one every request reaches it once.
#include "ads/ad_requests.h"

#include <gtest/gtest.h>

#include "shell/shell_fixture.h"

namespace wumbly::testing {
namespace {

TEST(AdRequestsTest, WithoutAManagerNothingHappensAndTheCallerCarriesOn) {
  AdEmpty::Instance = nullptr;
  adShowChaPing();
  adShowNative(true);
  SUCCEED();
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
