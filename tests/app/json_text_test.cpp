// JSON text as dumps and traces write it: always valid UTF-8, whatever bytes
// came in; and messages that show outside bytes escaped.
#include "app/json_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/trace_writer.h"
#include "platform/core/trace.h"

namespace wumbly {
namespace {

TEST(JsonTextTest, BytesThatAreNotUtf8BecomeReplacementCharacters) {
  struct Case {
    std::string in, quoted;
  };
  const std::vector<Case> cases{
      {"plain", "\"plain\""},
      {"\xc3\xa9 \xe4\xb8\xad \xf0\x9f\x90\xb1", "\"\xc3\xa9 \xe4\xb8\xad \xf0\x9f\x90\xb1\""},  // é 中 🐱
      {"\xff", "\"\\ufffd\""},
      {"a\x80z", "\"a\\ufffdz\""},                               // a stray continuation byte
      {"\xc0\xaf", "\"\\ufffd\\ufffd\""},                        // an overlong '/'
      {"\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""},             // a UTF-16 surrogate
      {"\xf4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},  // past U+10FFFF
      {"\xe4\xb8", "\"\\ufffd\\ufffd\""},                        // cut short at the end
      {"\xe4\xb8z", "\"\\ufffd\\ufffdz\""},                      // cut short before ASCII
      {"tab\tnul" + std::string(1, '\0') + "\x1f", "\"tab\\tnul\\u0000\\u001f\""},
      {"\"\\", "\"\\\"\\\\\""},
  };
  for (const Case& c : cases) {
    const std::string q = jsonQuote(c.in);
    EXPECT_EQ(q, c.quoted);
    EXPECT_TRUE(nlohmann::json::accept(q)) << q;  // the parser refuses invalid UTF-8
  }
}

// Where jsonQuote replaces a bad byte, printable keeps its value as \x and two hex digits. The
// newline is escaped too, so a message stays on one line. C2 9B is well-formed UTF-8, but it
// decodes to a control character, so both of its bytes are escaped, while C3 A9 passes through.
TEST(JsonTextTest, MessagesShowControlAndStrayBytesEscaped) {
  EXPECT_EQ(printable("ok \xc3\xa9"), "ok \xc3\xa9");
  EXPECT_EQ(printable("\x1b[31mred\x07\n"), "\\x1b[31mred\\x07\\x0a");
  EXPECT_EQ(printable("\x7f\xff\xc2\x9b"), "\\x7f\\xff\\xc2\\x9b") << "DEL, a stray byte, and C1's CSI";
}

TEST(JsonTextTest, TraceLinesStayValidJsonWithAnyBytes) {
  TraceEvent e{"log", {{"text", std::string("settings: /data/d\xff\xfe/settings.txt")}}};
  const std::string line = traceLine(e, 1.5, 90);
  const auto j = nlohmann::json::parse(line);
  // FF and FE each come back from the parser as one U+FFFD, which is EF BF BD in UTF-8.
  EXPECT_EQ(j.at("text"), "settings: /data/d\xef\xbf\xbd\xef\xbf\xbd/settings.txt");
}

// On Linux /dev/full opens like a file and refuses every write with "No space left on device", so
// the error can only come from writing.
TEST(TraceWriterTest, AFullDiskIsAFailureNotACutTrace) {
  const auto writer = TraceWriter::open(
      "/dev/full", [] { return 0.0; }, [] { return 0L; });
  ASSERT_TRUE(writer) << "the file opens; only writing fails";
  ASSERT_TRUE(writer->ok());
  writer->write(TraceEvent{"scene", {{"name", std::string("FirstScene")}}});
  std::string why;
  EXPECT_FALSE(writer->ok(&why));
  EXPECT_EQ(why, "No space left on device");
  // Cleared so that finish() has to give the reason itself: the failure must still be known after
  // ok() has already reported it.
  why.clear();
  EXPECT_FALSE(writer->finish(&why));
  EXPECT_EQ(why, "No space left on device");
}

TEST(TraceWriterTest, AGoodTraceFinishesWell) {
  // The inner block destroys the writer before the file is removed.
  const std::string file = ::testing::TempDir() + "wumbly-trace-writer.jsonl";
  {
    const auto writer = TraceWriter::open(
        file, [] { return 0.25; }, [] { return 3L; });
    ASSERT_TRUE(writer);
    writer->write(TraceEvent{"quit", {}});
    EXPECT_TRUE(writer->finish());
    EXPECT_TRUE(writer->finish()) << "finishing twice is harmless";
  }
  std::remove(file.c_str());
  std::string why;
  EXPECT_FALSE(TraceWriter::open(
      "/nonexistent-dir/t.jsonl", [] { return 0.0; }, [] { return 0L; }, &why));
  EXPECT_EQ(why, "No such file or directory");
}

}  // namespace
}  // namespace wumbly
