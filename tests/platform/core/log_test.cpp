/*
 * Checks that a written line reaches the trace whether or not the log is enabled, while the sink
 * gets it only when enabled. The trace event records which case applied. With no sink set, enabled
 * lines go to standard error with a newline added.
 */
#include "platform/core/log.h"

#include <gtest/gtest.h>

#include "platform/core/trace.h"

namespace wumbly {
namespace {

TEST(LogTest, LinesAreShownOnlyWhileOnButAlwaysTraced) {
  Trace trace;
  std::vector<TraceEvent> events;
  trace.listen([&](const TraceEvent& e) { events.push_back(e); });
  Log log(&trace);
  std::vector<std::string> shown;
  log.setSink([&](const std::string& line) { shown.push_back(line); });

  log.write("awake()...");
  log.setEnabled(false);
  log.write("OPPO平台插屏自动转化为原生");

  EXPECT_EQ(shown, std::vector<std::string>{"awake()..."});
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, "log");
  EXPECT_EQ(events[0].text("text"), "awake()...");
  // std::get throws if the field holds another type, so this also pins "shown" as a bool.
  EXPECT_EQ(std::get<bool>(*events[0].field("shown")), true);
  EXPECT_EQ(events[1].text("text"), "OPPO平台插屏自动转化为原生");
  EXPECT_EQ(std::get<bool>(*events[1].field("shown")), false);
}

TEST(LogTest, WithoutASinkLinesGoToStandardError) {
  Log log;  // and no trace
  ::testing::internal::CaptureStderr();
  log.write("GDPR_ACCEPTED 2");
  log.setEnabled(false);
  log.write("hidden");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "GDPR_ACCEPTED 2\n");
}

}  // namespace
}  // namespace wumbly
