// Where the desktop app keeps its settings and paintings when no --data-dir
// is given: the XDG data folder, where an empty or relative XDG_DATA_HOME
// counts as unset rather than naming the root of the file system.
#include "app/data_directory.h"

#include <gtest/gtest.h>

#include "platform/scoped_env.h"
#include "platform/scratch_dir.h"

namespace wumbly {
namespace {

using testing::ScopedEnv;

TEST(DataDirectoryTest, AnEmptyOrRelativeXdgDataHomeCountsAsUnset) {
  testing::ScratchDir home;
  const std::filesystem::path own = home / "xdg";
  const struct {
    std::optional<std::string> xdgDataHome;
    std::filesystem::path expected;
  } cases[] = {
      {std::nullopt, home / ".local/share/Tobbin/Wumbly"},
      {"", home / ".local/share/Tobbin/Wumbly"},
      {"relative/share", home / ".local/share/Tobbin/Wumbly"},
      {own.string(), own / "Tobbin/Wumbly"},
  };
  ScopedEnv h("HOME", home.path().string());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xdgDataHome.value_or("(unset)"));
    ScopedEnv x("XDG_DATA_HOME", c.xdgDataHome);
    std::string why;
    const auto chosen = chooseDataDirectory(std::nullopt, &why);
    ASSERT_TRUE(chosen) << why;
    ASSERT_TRUE(std::filesystem::is_directory(c.expected));
    EXPECT_TRUE(std::filesystem::equivalent(chosen->path, c.expected)) << chosen->path;
    EXPECT_EQ(chosen->note, "");
  }
}

}  // namespace
}  // namespace wumbly
