// The stand-ins an engine runner hands its engine: nothing it does reaches
// outside the process or into another run's files.
#include "platform/runner/engine_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/runner/recording_host.h"
#include "platform/services/device.h"
#include "platform/services/settings_store.h"

namespace wumbly::testing {
namespace {

TEST(EngineRunnerTest, EachRuntimeHasADataDirectoryOfItsOwnThatGoesWithIt) {
  std::filesystem::path first, second;
  {
    // Both runners are alive at once, so neither can be given a directory the other has already
    // given up, which would make the comparison below meaningless.
    EngineRunner a, b;
    first = a.engine().device().dataDirectory();
    second = b.engine().device().dataDirectory();
    EXPECT_NE(first, second) << "two runs never write into each other's files";
    EXPECT_TRUE(std::filesystem::is_directory(first));
    // The temporary stream closes at the end of this statement, so the file is on disk when the
    // runners go and their cleanup meets a directory that isn't empty.
    std::ofstream(first / "saved.png") << "x";
  }
  EXPECT_FALSE(std::filesystem::exists(first)) << "removed with its runtime, what was saved in it too";
  EXPECT_FALSE(std::filesystem::exists(second));
}

TEST(EngineRunnerTest, SettingsLiveInMemoryAndTheHostRecords) {
  EngineRunner rt;
  Engine& e = rt.engine();
  // A pointer dynamic_cast gives null for any other store, so this pins the concrete type.
  EXPECT_NE(dynamic_cast<MemorySettingsStore*>(&e.settings()), nullptr);
  auto* host = dynamic_cast<RecordingHost*>(&e.host());
  ASSERT_NE(host, nullptr);
  e.host().callActivity("rateApp", {});
  EXPECT_EQ(host->calls.size(), 1u);
}

}  // namespace
}  // namespace wumbly::testing
