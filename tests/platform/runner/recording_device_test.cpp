/*
 * Drives a device that records what an app asks of the system, and checks requests such as opening
 * an address both through the device's getters and through the events its trace sends. A shared
 * fixture collects those events in order from before the first call, so their count also shows
 * which calls leave none. File calls do reach the disk, inside a scratch directory, while time
 * formatting is tested without a device by fixing the time zone.
 */
#include "platform/runner/recording_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/core/trace.h"
#include "platform/scratch_dir.h"

namespace wumbly {
namespace {

namespace fs = std::filesystem;

class RecordingDeviceTest : public ::testing::Test {
 protected:
  RecordingDeviceTest() {
    trace.listen([this](const TraceEvent& e) { events.push_back(e); });
  }
  std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  testing::ScratchDir dir;
  Trace trace;
  std::vector<TraceEvent> events;
  // Declared last because it is built from the directory's path and the trace; members go in
  // reverse order, so it is also destroyed before them.
  RecordingDevice device{dir.path(), &trace, SystemLanguage::Spanish};
};

TEST_F(RecordingDeviceTest, AddressesClipboardAndQuitAreRecordedAndTraced) {
  EXPECT_EQ(device.systemLanguage(), SystemLanguage::Spanish);
  EXPECT_TRUE(device.isDevelopmentEnvironment());
  device.openUrl("market://details?id=com.tobbin.wumbly");
  device.setClipboardText("https://example.org/app");
  EXPECT_FALSE(device.quitRequested());
  device.quit();

  EXPECT_EQ(device.openedUrls(), std::vector<std::string>{"market://details?id=com.tobbin.wumbly"});
  EXPECT_EQ(device.clipboardText(), "https://example.org/app");
  EXPECT_TRUE(device.quitRequested());
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].kind, "url");
  EXPECT_EQ(events[0].text("address"), "market://details?id=com.tobbin.wumbly");
  EXPECT_EQ(events[1].kind, "clipboard");
  EXPECT_EQ(events[1].text("text"), "https://example.org/app");
  EXPECT_EQ(events[2].kind, "quit");
}

TEST_F(RecordingDeviceTest, FilesResolveAgainstTheDataDirectory) {
  const std::vector<std::uint8_t> bytes = {0, 1, 2, 0xff};
  EXPECT_FALSE(device.exists("screenshots"));
  // Writing into a directory that is not there fails, with the system's reason.
  std::string why;
  EXPECT_FALSE(device.writeBytes("screenshots/picture_a.png", bytes, &why));
  EXPECT_EQ(why, "create: No such file or directory");
  EXPECT_TRUE(events.empty());

  EXPECT_TRUE(device.createDirectories("screenshots"));
  EXPECT_TRUE(device.createDirectories("screenshots"));  // already there is fine
  ASSERT_TRUE(device.writeBytes("screenshots/picture_a.png", bytes));
  const fs::path written = dir / "screenshots/picture_a.png";
  // The length is given because the literal begins with a zero byte; without it the expected
  // string would be empty.
  EXPECT_EQ(readFile(written), std::string("\0\1\2\xff", 4));
  // One event in all: neither the failed write nor creating directories left one.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, "file");
  EXPECT_EQ(events[0].text("path"), written.string());

  // Absolute paths are taken as they are.
  const fs::path gallery = dir / "DCIM" / "Tobbin";
  ASSERT_TRUE(device.createDirectories(gallery));
  EXPECT_TRUE(device.move("screenshots/picture_a.png", gallery / "picture_b.png"));
  EXPECT_FALSE(device.exists("screenshots/picture_a.png"));
  EXPECT_TRUE(device.exists(gallery / "picture_b.png"));
  // Emptied so that an earlier reason can't satisfy the check after the next failure.
  why.clear();
  EXPECT_FALSE(device.move("screenshots/missing.png", gallery / "picture_c.png", &why));
  EXPECT_EQ(why, "No such file or directory");
  // A file in the way of a directory: false, not an exception.
  why.clear();
  EXPECT_FALSE(device.createDirectories(gallery / "picture_b.png" / "sub", &why));
  EXPECT_EQ(why, "Not a directory");
}

TEST(DeviceTimeTest, FormatsLocalTime) {
  const char* old = std::getenv("TZ");
  // Copied at once, since setenv may invalidate the pointer getenv gave.
  const std::string saved = old ? old : "";
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  EXPECT_EQ(Device::formatLocalTime(1714554423, "%Y-%m-%d_%H-%M-%S"), "2024-05-01_09-07-03");
  EXPECT_EQ(Device::formatLocalTime(0, ""), "");
  // Longer than any first guess at the buffer size.
  EXPECT_EQ(Device::formatLocalTime(0, std::string(200, 'x') + "%Y"), std::string(200, 'x') + "1970");
  // The pointer now only tells whether TZ was set, as an empty saved string could mean either
  // unset or set to nothing.
  if (old)
    ::setenv("TZ", saved.c_str(), 1);
  else
    ::unsetenv("TZ");
  ::tzset();
}

}  // namespace
}  // namespace wumbly
