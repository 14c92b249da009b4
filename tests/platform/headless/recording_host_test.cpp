/*
 * Checks that calls to the host are kept in order in a list and, when a trace is given, sent out
 * as events too. Field reads go to a list of their own and are answered from a map the test fills.
 * A handler set for a method runs inside the call, after the recording. The desktop variant
 * records in the same way but also acts on the device.
 */
#include "platform/headless/recording_host.h"

#include <gtest/gtest.h>

#include "platform/core/trace.h"
#include "platform/headless/headless_device.h"

namespace wumbly {
namespace {

TEST(RecordingHostTest, RecordsAndTracesCallsAndAnswersFieldsFromItsMap) {
  Trace trace;
  std::vector<TraceEvent> events;
  trace.listen([&](const TraceEvent& e) { events.push_back(e); });
  RecordingHost host(&trace);
  host.staticFields["platformName"] = "MI";

  host.callActivity("ADShowReward", {"Reward"});
  host.shareText("Wumbly", "https://example.org/app", "Tobbin games");
  EXPECT_EQ(host.staticField("platformName"), "MI");
  EXPECT_EQ(host.staticField("missing"), "");

  EXPECT_EQ(host.calls,
            (std::vector<HostCall>{{"ADShowReward", {"Reward"}},
                                   {"shareText", {"Wumbly", "https://example.org/app", "Tobbin games"}}}));
  // A field the map lacks is still noted as read. Reads make no trace events, which is why only
  // the two calls are counted below.
  EXPECT_EQ(host.fieldReads, (std::vector<std::string>{"platformName", "missing"}));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].kind, "host");
  EXPECT_EQ(events[1].text("method"), "shareText");
  EXPECT_EQ(std::get<std::vector<std::string>>(*events[1].field("args")),
            (std::vector<std::string>{"Wumbly", "https://example.org/app", "Tobbin games"}));
}

TEST(RecordingHostTest, HandlersAnswerTheirMethodAfterItIsRecorded) {
  RecordingHost host;
  std::vector<std::string> answered;
  host.onCall("ADShowReward", [&](const std::vector<std::string>& args) {
    answered = args;
    // Checked inside the handler, since afterwards the order of recording and answering could no
    // longer be told.
    EXPECT_EQ(host.calls.back().method, "ADShowReward");
  });
  host.callActivity("ADShowBanner", {});
  EXPECT_TRUE(answered.empty());
  host.callActivity("ADShowReward", {"Reward"});
  EXPECT_EQ(answered, std::vector<std::string>{"Reward"});
}

TEST(DesktopHostTest, SharingPutsTheAddressOnTheClipboard) {
  Trace trace;
  HeadlessDevice device("/nonexistent", &trace);
  DesktopHost host(device, &trace);
  host.shareText("Wumbly", "https://example.org/app", "Tobbin games");
  EXPECT_EQ(device.clipboardText(), "https://example.org/app");
  ASSERT_EQ(host.calls.size(), 1u);
  EXPECT_EQ(host.calls[0].method, "shareText");
}

}  // namespace
}  // namespace wumbly
