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

TEST(PageQueryTest, RefusesWhatAPageCannotDoWithAMessage) {
  struct Case {
    const char* query;
    const char* inMessage;
  };
  for (const Case& c : {Case{"script=/etc/passwd", "no parameter \"script\""},
                        Case{"headless=1", "no parameter \"headless\""}, Case{"trace=yes", "trace is 1"},
                        Case{"scene=Main%2", "broken %-escape"}, Case{"scene=Main%zz", "broken %-escape"}}) {
    std::string why;
    EXPECT_FALSE(pageArguments(c.query, &why)) << c.query;
    EXPECT_NE(why.find(c.inMessage), std::string::npos) << c.query << ": " << why;
  }
  // A bad value is the desktop parser's to report, as on the command line.
  EXPECT_FALSE(parseCommandLine(pageArguments("seed=many").value()));
}

}  // namespace
}  // namespace wumbly
