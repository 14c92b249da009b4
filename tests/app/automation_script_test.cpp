// Script lines: every kind of event, and every way a line can be wrong.
#include "app/automation_script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "param_name.h"
#include "platform/scratch_dir.h"

namespace wumbly {
namespace {

using Kind = ScriptEvent::Kind;

// A parse as the tests look at it: the events, or why there are none.
struct Parsed {
  std::vector<ScriptEvent> events;
  std::string why;
  bool ok = false;
};
Parsed parse(const std::string& text) {
  Parsed p;
  std::optional<std::vector<ScriptEvent>> events = parseScript(text, &p.why);
  p.ok = events.has_value();
  if (events) p.events = std::move(*events);
  return p;
}
Parsed read(const std::filesystem::path& file) {
  Parsed p;
  std::optional<std::vector<ScriptEvent>> events = readScriptFile(file, &p.why);
  p.ok = events.has_value();
  if (events) p.events = std::move(*events);
  return p;
}

TEST(AutomationScriptTest, ReadsEveryKindOfLine) {
  const Parsed s = parse(
      "# a comment line\n"
      "\n"
      "0.5 tap 100 200   # trailing comment\n"
      "1 down 2 10.5 20\n"
      "1.25 move 2 30 40\n"
      "1.5 up 2 30 40\n"
      "2 cancel 3\n"
      "2.5 tap @Canvas/Board/Card(Clone)[3]\n"
      "3 hold @Canvas/gate 2.5\n"
      "4 tilt 0.1 -0.2 -1\n"
      "5 key Escape\n");
  ASSERT_TRUE(s.ok) << s.why;
  ASSERT_EQ(s.events.size(), 9u);
  EXPECT_EQ(s.events[0].kind, Kind::Tap);
  EXPECT_EQ(s.events[0].line, 3);
  EXPECT_DOUBLE_EQ(s.events[0].time, 0.5);
  EXPECT_EQ(s.events[0].point, (Vec2{100, 200}));
  EXPECT_EQ(s.events[1].kind, Kind::Down);
  EXPECT_EQ(s.events[1].finger, 2);
  EXPECT_EQ(s.events[1].point, (Vec2{10.5f, 20}));
  EXPECT_EQ(s.events[2].kind, Kind::Move);
  EXPECT_EQ(s.events[3].kind, Kind::Up);
  EXPECT_EQ(s.events[4].kind, Kind::Cancel);
  EXPECT_EQ(s.events[4].finger, 3);
  EXPECT_EQ(s.events[5].kind, Kind::TapPath);
  EXPECT_EQ(s.events[5].path, "Canvas/Board/Card(Clone)[3]");
  EXPECT_EQ(s.events[6].kind, Kind::HoldPath);
  EXPECT_EQ(s.events[6].path, "Canvas/gate");
  EXPECT_DOUBLE_EQ(s.events[6].seconds, 2.5);
  EXPECT_EQ(s.events[7].kind, Kind::Tilt);
  EXPECT_EQ(s.events[7].tilt, (Vec3{0.1f, -0.2f, -1}));
  EXPECT_EQ(s.events[8].kind, Kind::Key);
  EXPECT_EQ(s.events[8].key, "Escape");
}

TEST(AutomationScriptTest, PathsMayHoldSpacesAsDumpsShowThem) {
  const Parsed s = parse("1 tap @Main Camera\n2 hold @Canvas/My Button/Icon 1.5  # held\n");
  ASSERT_TRUE(s.ok) << s.why;
  ASSERT_EQ(s.events.size(), 2u);
  EXPECT_EQ(s.events[0].path, "Main Camera");
  EXPECT_EQ(s.events[1].path, "Canvas/My Button/Icon");
  EXPECT_DOUBLE_EQ(s.events[1].seconds, 1.5);
}

// Lines of a file saved on Windows end in CR, which ends a word like any
// white space: it is not part of a path, and never takes a path's place.
TEST(AutomationScriptTest, CrlfLinesKeepTheirPaths) {
  const Parsed s = parse("1 tap @Main Camera\r\n2 hold @Canvas/gate 2.5\r\n3 hold @Canv\r\r2\r\r\n");
  ASSERT_TRUE(s.ok) << s.why;
  ASSERT_EQ(s.events.size(), 3u);
  EXPECT_EQ(s.events[0].path, "Main Camera");
  EXPECT_EQ(s.events[1].path, "Canvas/gate");
  EXPECT_EQ(s.events[2].path, "Canv");
  EXPECT_DOUBLE_EQ(s.events[2].seconds, 2);
}

TEST(AutomationScriptTest, LimitsThemselvesAreGoodInput) {
  const Parsed s = parse("86400 tap -1000000 1000000\n0 tilt -100 100 0\n1 hold @a 86400\n");
  ASSERT_TRUE(s.ok) << s.why;
  EXPECT_EQ(s.events.size(), 3u);
}

// A file that cannot be read is an error, never an empty script that runs.
TEST(AutomationScriptTest, AScriptThatCannotBeReadIsAnError) {
  testing::ScratchDir dir;
  std::ofstream(dir / "good.txt") << "0.5 tap 1 2\n";
  std::ofstream(dir / "empty.txt");
  EXPECT_TRUE(read(dir / "good.txt").ok);
  EXPECT_EQ(read(dir / "good.txt").events.size(), 1u);
  EXPECT_TRUE(read(dir / "empty.txt").ok) << "an empty file is an empty script";
  for (const auto& [file, why] : std::vector<std::pair<std::filesystem::path, std::string>>{
           {dir.path(), "Is a directory"}, {dir / "missing.txt", "No such file or directory"}}) {
    const Parsed s = read(file);
    EXPECT_FALSE(s.ok) << file;
    EXPECT_EQ(s.why, "cannot read the script \"" + file.string() + "\": " + why);
  }
  const Parsed bad = read("/dev/zero");
  EXPECT_FALSE(bad.ok);
  EXPECT_NE(bad.why.find("larger than 64 MB"), std::string::npos) << bad.why;
}

TEST(AutomationScriptTest, EventsRunInTimeOrderAndSameTimesKeepFileOrder) {
  const Parsed s = parse("2 tap 1 1\n1 down 0 5 5\n1 up 0 5 5\n");
  ASSERT_TRUE(s.ok);
  ASSERT_EQ(s.events.size(), 3u);
  EXPECT_EQ(s.events[0].line, 2);
  EXPECT_EQ(s.events[1].line, 3);
  EXPECT_EQ(s.events[2].line, 1);
}

struct BadLine {
  const char* text;
  const char* expected;  // the error starts with this
};

class AutomationScriptBadLineTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(AutomationScriptBadLineTest, NamesTheLineAndKeepsNothing) {
  const Parsed s = parse(GetParam().text);
  EXPECT_FALSE(s.ok);
  EXPECT_EQ(s.why.rfind(GetParam().expected, 0), 0u) << s.why;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, AutomationScriptBadLineTest,
    ::testing::Values(
        BadLine{"soon tap 1 2", "line 1: the time"},                // time not a number
        BadLine{"-1 tap 1 2", "line 1: the time"},                  // negative time
        BadLine{"1", "line 1: an event is missing"},                // no event
        BadLine{"1 jump 1 2", "line 1: unknown event \"jump\""},    // unknown event
        BadLine{"1 tap 1", "line 1: expected \"T tap"},             // missing Y
        BadLine{"1 tap 1 2 3", "line 1: expected \"T tap"},         // extra word
        BadLine{"1 tap x 2", "line 1: expected \"T tap"},           // X not a number
        BadLine{"1 tap @", "line 1: expected \"T tap"},             // empty path
        BadLine{"1 down -1 2 3", "line 1: expected \"T down"},      // negative finger
        BadLine{"1 move 1.5 2 3", "line 1: expected \"T move"},     // fractional finger
        BadLine{"1 up 0 2", "line 1: expected \"T up"},             // missing Y
        BadLine{"1 cancel", "line 1: expected \"T cancel"},         // missing finger
        BadLine{"1 hold Canvas/x 2", "line 1: expected \"T hold"},  // path without @
        BadLine{"1 hold @Canvas/x", "line 1: expected \"T hold"},   // no seconds
        BadLine{"1 hold @Canvas/x -2", "line 1: expected \"T hold"},
        BadLine{"1 tilt 0 0", "line 1: expected \"T tilt"},
        BadLine{"1 key Space", "line 1: expected \"T key"},
        BadLine{"1 tap nan 2", "line 1: expected \"T tap"},
        // Past float's range a point has no float; past the limits nothing is reachable.
        BadLine{"1 tap 1e300 2", "line 1: expected \"T tap X Y\" with X and Y within +-1000000"},
        BadLine{"1 down 0 5 -1e39", "line 1: expected \"T down"},
        BadLine{"1 move 0 1000001 5", "line 1: expected \"T move"},
        BadLine{"1 tilt 0 0 1e300", "line 1: expected \"T tilt X Y Z\" in g, each within +-100"},
        BadLine{"1e300 tap 1 2", "line 1: the time \"1e300\" is not a number of seconds 0..86400"},
        BadLine{"86400.5 key Escape", "line 1: the time"},
        BadLine{"1 hold @Canvas/x 1e300", "line 1: expected \"T hold @PATH SECONDS\" with SECONDS 0..86400"},
        // Outside bytes show escaped in the message, never raw.
        BadLine{"1 \x1b[2Jjump\x01 1 2", "line 1: unknown event \"\\x1b[2Jjump\\x01\""},
        BadLine{"1 caf\xe9 1 2", "line 1: unknown event \"caf\\xe9\""},
        // The first bad line is the one reported, by its number in the file.
        BadLine{"# ok\n1 tap 1 2\n\n2 tap 1\n3 bad", "line 4:"}),
    [](const ::testing::TestParamInfo<BadLine>& i) { return testing::paramName(i.param.text); });

}  // namespace
}  // namespace wumbly
