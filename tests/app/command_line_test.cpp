// Good command lines: every flag's value lands where the app reads it.
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace wumbly {
namespace {

TEST(CommandLineTest, ReadsEveryFlagInBothForms) {
  const CommandLine cl = parseCommandLine({"--headless",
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
                                           "c.png"});
  ASSERT_TRUE(cl.ok()) << cl.error;
  const Options& o = cl.options;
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
  EXPECT_EQ(o.screenshots[1].time, 0.5);
  EXPECT_EQ(o.screenshots[1].file, std::filesystem::path("dir:with:colons/a.png"))
      << "only the first colon splits";
  ASSERT_EQ(o.dumps.size(), 1u);
  EXPECT_EQ(o.trace, std::filesystem::path("t.jsonl"));
  EXPECT_EQ(o.contactSheet, std::filesystem::path("c.png"));
}

TEST(CommandLineTest, NothingGivenMeansTheDefaults) {
  const CommandLine cl = parseCommandLine({});
  ASSERT_TRUE(cl.ok());
  EXPECT_FALSE(cl.options.headless);
  EXPECT_FALSE(cl.options.width.has_value());
  EXPECT_FALSE(cl.options.seconds.has_value());
  EXPECT_TRUE(cl.options.scene.empty());
  EXPECT_TRUE(cl.options.platform.empty());
}

}  // namespace
}  // namespace wumbly
