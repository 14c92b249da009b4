// Good command lines: every flag's value lands where the app reads it.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wumbly {
namespace {

// Why a command line is refused; empty when it is good.
std::string refusal(const std::vector<std::string>& args) {
  std::string why;
  // The message comes back only on a refusal. If a bad line were accepted, the result would be
  // empty and the comparison with the expected message would fail.
  return parseCommandLine(args, &why) ? "" : why;
}

TEST(CommandLineTest, ReadsEveryFlagInBothForms) {
  std::string why;
  // A value may be the next word ("--seconds 2.5") or follow an equals sign ("--seed=42");
  // --headless stands alone. --screenshot is given once in each form.
  const std::optional<Options> cl = parseCommandLine({"--headless",
                                                      "--size",
                                                      "800x600",
                                                      "--seed=42",
                                                      "--scene",
                                                      "MainMenu",
                                                      "--data-dir=/tmp/w",
                                                      "--platform",
                                                      "OPPO",
                                                      "--seconds",
                                                      "2.5",
                                                      "--script",
                                                      "s.txt",
                                                      "--screenshot",
                                                      "2:b.png",
                                                      "--screenshot=0.5:dir:with:colons/a.png",
                                                      "--dump",
                                                      "1:d.json",
                                                      "--trace",
                                                      "t.jsonl",
                                                      "--contact-sheet",
                                                      "c.png"},
                                                     &why);
  // Stops the test here on a refusal, since the next line dereferences the optional.
  ASSERT_TRUE(cl) << why;
  const Options& o = *cl;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.width, 800);
  EXPECT_EQ(o.height, 600);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.scene, "MainMenu");
  EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/w"));
  EXPECT_EQ(o.platform, "OPPO");
  EXPECT_EQ(o.seconds, 2.5);
  EXPECT_EQ(o.script, std::filesystem::path("s.txt"));
  ASSERT_EQ(o.screenshots.size(), 2u) << "repeatable";
  // Screenshots keep the order of the command line, not of time: 2:b.png was given first, so the
  // one at 0.5 seconds is at index 1.
  EXPECT_EQ(o.screenshots[1].time, 0.5);
  EXPECT_EQ(o.screenshots[1].file, std::filesystem::path("dir:with:colons/a.png"))
      << "only the first colon splits";
  ASSERT_EQ(o.dumps.size(), 1u);
  EXPECT_EQ(o.trace, std::filesystem::path("t.jsonl"));
  EXPECT_EQ(o.contactSheet, std::filesystem::path("c.png"));
}

// Sizes up to a real screen, times up to a day of game time: beyond them a
// run would take gigabytes or never end, so the value is bad input.
TEST(CommandLineTest, ValuesAreHeldToWhatARunCanReach) {
  struct Case {
    std::vector<std::string> args;
    std::string error;  // empty: accepted
  };
  // Limits are tried on both sides: 8192 is accepted and 8193 refused, 86400 seconds is accepted
  // and 86400.01 refused. "inf" and "1e300" must fail too, although a number parser may well read
  // them. The time in T:FILE has the same upper limit as --seconds.
  const std::vector<Case> cases{
      {{"--size", "8192x8192"}, ""},
      {{"--size", "16x16"}, ""},
      {{"--size", "8193x100"}, "--size expects WxH, each 16..8192, got \"8193x100\""},
      {{"--size", "16384x16384"}, "--size expects WxH, each 16..8192"},
      {{"--seconds", "86400"}, ""},
      {{"--seconds", "86400.01"}, "--seconds expects a number of seconds 0..86400, got \"86400.01\""},
      {{"--seconds", "1e300"}, "--seconds expects"},
      {{"--seconds", "inf"}, "--seconds expects"},
      {{"--screenshot", "86400:a.png"}, ""},
      {{"--screenshot", "1e300:a.png"}, "--screenshot: expected T:FILE with T in seconds 0..86400"},
      {{"--dump", "90000:a.json"}, "--dump: expected T:FILE with T in seconds 0..86400"},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so a message left by one refusal cannot be taken for the next one's.
    std::string why;
    const bool good = parseCommandLine(c.args, &why).has_value();
    EXPECT_EQ(good, c.error.empty()) << c.args[1] << ": " << why;
    // Searching backwards from position 0 can match only at the start, so a case may give just the
    // beginning of its message. An empty expected text matches any message, which leaves accepted
    // cases to the check above.
    EXPECT_EQ(why.rfind(c.error, 0), 0u) << c.args[1] << ": " << why;
  }
}

TEST(CommandLineTest, MessagesShowOutsideBytesEscaped) {
  // The escape and bell bytes must come out as a backslash, an x and two hex digits, while the
  // printable characters between them stay as they are.
  EXPECT_EQ(refusal({"--\x1b]0;pwned\x07"}), "unknown flag \"--\\x1b]0;pwned\\x07\"");
  // The byte ff can never occur in UTF-8, so it is escaped; the newline becomes \x0a, which keeps
  // the message on one line.
  EXPECT_EQ(refusal({"--platform", "M\xffI\n"}), "--platform expects MI, VIVO or OPPO, got \"M\\xffI\\x0a\"");
  // c3 a9 is one two-byte character. The value is still refused as a platform, but its bytes
  // appear in the message unchanged.
  EXPECT_EQ(refusal({"--platform", "\xc3\xa9t\xc3\xa9"}),
            "--platform expects MI, VIVO or OPPO, got \"\xc3\xa9t\xc3\xa9\"")
      << "valid UTF-8 passes";
}

TEST(CommandLineTest, NothingGivenMeansTheDefaults) {
  // The error pointer may be left out when the caller does not need the reason.
  const std::optional<Options> cl = parseCommandLine({});
  ASSERT_TRUE(cl);
  EXPECT_FALSE(cl->headless);
  // Width and seconds are optionals, so a flag that was not given differs from every value that
  // could be. Scene and platform use the empty string for that.
  EXPECT_FALSE(cl->width.has_value());
  EXPECT_FALSE(cl->seconds.has_value());
  EXPECT_TRUE(cl->scene.empty());
  EXPECT_TRUE(cl->platform.empty());
}

}  // namespace
}  // namespace wumbly
