// The page's address as a command line: what a parent or a test types after
// the "?" reaches the desktop's parser, and what a page cannot do is refused
// with a message that names it.
#include "app/page_query.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace wumbly {
namespace {

TEST(PageQueryTest, TurnsParametersIntoFlagsTheDesktopParserReads) {
  const PageArguments page = pageArguments("seed=3&scene=Game1_Piano&trace=1&size=800x600&platform=OPPO");
  ASSERT_TRUE(page.ok()) << page.error;
  EXPECT_EQ(page.args, (std::vector<std::string>{"--seed=3", "--scene=Game1_Piano", "--trace=/dev/stdout",
                                                 "--size=800x600", "--platform=OPPO"}));
  std::string why;
  const std::optional<Options> options = parseCommandLine(page.args, &why);
  ASSERT_TRUE(options) << why;
  EXPECT_EQ(*options->seed, 3u);
  EXPECT_EQ(options->scene, "Game1_Piano");
  EXPECT_EQ(*options->width, 800);
}

TEST(PageQueryTest, DecodesTheAddressAndSkipsEmptyParts) {
  const PageArguments page = pageArguments("&platform=Huawei%20P9+lite&&trace=0&");
  ASSERT_TRUE(page.ok()) << page.error;
  EXPECT_EQ(page.args, (std::vector<std::string>{"--platform=Huawei P9 lite"}));
  EXPECT_TRUE(pageArguments("").args.empty());
}

TEST(PageQueryTest, RefusesWhatAPageCannotDoWithAMessage) {
  struct Case {
    const char* query;
    const char* inMessage;
  };
  for (const Case& c : {Case{"script=/etc/passwd", "no parameter \"script\""},
                        Case{"headless=1", "no parameter \"headless\""}, Case{"trace=yes", "trace is 1"},
                        Case{"scene=Main%2", "broken %-escape"}, Case{"scene=Main%zz", "broken %-escape"}}) {
    const PageArguments page = pageArguments(c.query);
    EXPECT_FALSE(page.ok()) << c.query;
    EXPECT_NE(page.error.find(c.inMessage), std::string::npos) << c.query << ": " << page.error;
  }
  // A bad value is the desktop parser's to report, as on the command line.
  EXPECT_FALSE(parseCommandLine(pageArguments("seed=many").args));
}

}  // namespace
}  // namespace wumbly
