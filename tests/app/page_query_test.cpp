// The page's address as a command line: what a parent or a test types after
// the "?" reaches the desktop's parser, a bad value of the page's own
// parameters is refused with a message that names it, and the rest is ignored.
#include "app/page_query.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace wumbly {
namespace {

TEST(PageQueryTest, TurnsParametersIntoFlagsTheDesktopParserReads) {
  std::string why;
  const auto page = pageArguments("seed=3&scene=Game1_Piano&trace=1&size=800x600&platform=OPPO", &why);
  ASSERT_TRUE(page) << why;
  EXPECT_EQ(*page, (std::vector<std::string>{"--seed=3", "--scene=Game1_Piano", "--trace=/dev/stdout",
                                             "--size=800x600", "--platform=OPPO"}));
  const std::optional<Options> options = parseCommandLine(*page, &why);
  ASSERT_TRUE(options) << why;
  EXPECT_EQ(*options->seed, 3u);
  EXPECT_EQ(options->scene, "Game1_Piano");
  EXPECT_EQ(*options->width, 800);
}

TEST(PageQueryTest, DecodesTheAddressAndSkipsEmptyParts) {
  std::string why;
  const auto page = pageArguments("&platform=Huawei%20P9+lite&&trace=0&", &why);
  ASSERT_TRUE(page) << why;
  EXPECT_EQ(*page, (std::vector<std::string>{"--platform=Huawei P9 lite"}));
  EXPECT_EQ(pageArguments(""), std::vector<std::string>{});
}

TEST(PageQueryTest, RefusesBadValuesOfItsOwnParametersWithAMessage) {
  struct Case {
    const char* query;
    const char* inMessage;
  };
  for (const Case& c : {Case{"trace=yes", "trace is 1"}, Case{"scene=Main%2", "broken %-escape"},
                        Case{"utm_source=x&scene=Main%zz", "broken %-escape"}}) {
    std::string why;
    EXPECT_FALSE(pageArguments(c.query, &why)) << c.query;
    EXPECT_NE(why.find(c.inMessage), std::string::npos) << c.query << ": " << why;
  }
  // A bad value is the desktop parser's to report, as on the command line.
  EXPECT_FALSE(parseCommandLine(pageArguments("seed=many").value()));
}

TEST(PageQueryTest, IgnoresParametersItDoesNotTakeAndNamesThem) {
  // A shared link's decorations, desktop flags that name files, and a name
  // too broken to read: none of them stops the page or reaches the parser.
  std::string why;
  std::vector<std::string> ignored;
  const auto page = pageArguments(
      "utm_source=news&seed=4&fbclid=IwAR0x%zz&script=/etc/passwd&headless=1&bad%2=1&gclid", &why, &ignored);
  ASSERT_TRUE(page) << why;
  EXPECT_EQ(*page, std::vector<std::string>{"--seed=4"});
  EXPECT_EQ(ignored,
            (std::vector<std::string>{"utm_source", "fbclid", "script", "headless", "bad%2", "gclid"}));
}

}  // namespace
}  // namespace wumbly
