// Store links in a browser: the parents' area's Rate and More games reach
// the store's web page for the same app id and publisher search.
#include "platform/services/store_web_address.h"

#include <gtest/gtest.h>

#include "shell/game_helper.h"

namespace wumbly {
namespace {

TEST(StoreWebAddressTest, StoreLinksBecomeTheStoresWebPages) {
  struct Case {
    const char* link;
    const char* web;
  };
  for (const Case& c :
       {Case{"market://details?id=com.tobbin.wumbly",
             "https://play.google.com/store/apps/details?id=com.tobbin.wumbly"},
        Case{"market://search?q=pub:Tobbin", "https://play.google.com/store/search?q=pub:Tobbin&c=apps"},
        Case{"market://", "https://play.google.com/store/apps"},
        Case{"https://example.org/privacy", "https://example.org/privacy"},
        Case{"MARKET://details?id=x", "MARKET://details?id=x"}}) {
    EXPECT_EQ(storeWebAddress(c.link), c.web) << c.link;
  }
}

TEST(StoreWebAddressTest, TheAppsOwnLinksKeepTheirAppIdOnTheWeb) {
  // Rate opens the web address the share button sends.
  EXPECT_EQ(storeWebAddress(GameHelper::URL_ANDROID_MARKET_GAME), GameHelper::URL_ANDROID_PLAYSTORE_GAME);
  EXPECT_TRUE(storeWebAddress(GameHelper::URL_ANDROID_MARKET_TOBBIN).starts_with("https://"));
}

}  // namespace
}  // namespace wumbly
