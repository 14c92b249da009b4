/*
 * Exercises a host in both directions. Calls the app makes go out through it and are recorded,
 * traced and passed to a handler if one is registered for the method; messages posted to it wait
 * by object name until they are taken, and a frame's end clears out those that can't be delivered.
 * The last case uses a desktop host instead, which also acts on a device.
 */
#include "platform/runner/recording_host.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/trace.h"
#include "platform/message_receiver.h"
#include "platform/runner/engine_runner.h"
#include "platform/runner/recording_device.h"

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
  // Reads are listed apart from calls, a miss included, and they add no trace event, so the two
  // events below belong to the two calls.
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
    // Runs inside callActivity, so it proves the call was already in the list when the handler was
    // entered.
    EXPECT_EQ(host.calls.back().method, "ADShowReward");
  });
  host.callActivity("ADShowBanner", {});
  EXPECT_TRUE(answered.empty());
  host.callActivity("ADShowReward", {"Reward"});
  EXPECT_EQ(answered, std::vector<std::string>{"Reward"});
}

// A message nobody will take would wait for ever, and a host that keeps
// sending them would fill the app's memory: those for an object that is not
// there, or that is there but takes no host messages, and any message too
// large to be one, are dropped at the end of the frame with one log line.
TEST(RecordingHostTest, MessagesNobodyTakesAndOversizedOnesAreDroppedWithALogLine) {
  EngineRunner rt;
  Engine& e = rt.engine();
  std::vector<std::string> logs;
  // Installed before the scene starts, so that the exact comparison of the logs below covers the
  // start as well as the frame.
  e.log().setSink([&](const std::string& line) { logs.push_back(line); });
  e.scenes().add("S", [](Engine& en) {
    en.create("Manager").add<testing::MessageReceiver>();
    en.create("Menu");
  });
  rt.start("S");
  auto& host = static_cast<RecordingHost&>(e.host());
  for (int i = 0; i < 1000; ++i) host.post({"Nobody", "ReceiveRewardFromAndroid", "Reward"});
  for (int i = 0; i < 1000; ++i) host.post({"Menu", "ReceiveRewardFromAndroid", "Reward"});
  host.post({"Manager", "ReceiveRewardFromAndroid", "Reward"});
  // The text alone fills the limit, so with the two names added the message is larger than it.
  host.post({"Manager", "ReceiveRewardFromAndroid", std::string(kMaxHostMessageBytes, 'x')});
  rt.step();
  EXPECT_TRUE(host.takeMessages("Nobody").empty());
  EXPECT_TRUE(host.takeMessages("Menu").empty()) << "an object with no receiver takes none";
  EXPECT_EQ(host.takeMessages("Manager"),
            (std::vector<HostMessage>{{"Manager", "ReceiveRewardFromAndroid", "Reward"}}))
      << "a message for a receiver waits for it; the oversized one is gone";
  // Both kinds of undeliverable message share one count, 1000 + 1000 = 2000, with only the first
  // of them named; the oversized one is counted apart.
  EXPECT_EQ(logs,
            (std::vector<std::string>{"host: dropped 2000 messages for objects that are not there or take no "
                                      "messages (the first: ReceiveRewardFromAndroid to \"Nobody\"), and 1 "
                                      "message over 65536 bytes"}));
  rt.step();
  EXPECT_EQ(logs.size(), 1u) << "nothing more to say while none come";
}

TEST(DesktopHostTest, SharingPutsTheAddressOnTheClipboard) {
  Trace trace;
  // The directory need not exist, as this test reads and writes no files through the device.
  RecordingDevice device("/nonexistent", &trace);
  DesktopHost host(device, &trace);
  host.shareText("Wumbly", "https://example.org/app", "Tobbin games");
  // Of the three arguments only the middle one, the address, is copied.
  EXPECT_EQ(device.clipboardText(), "https://example.org/app");
  ASSERT_EQ(host.calls.size(), 1u);
  EXPECT_EQ(host.calls[0].method, "shareText");
}

}  // namespace
}  // namespace wumbly
