// Finding the user's pictures folder from user-dirs.dirs as xdg-user-dir does.
#include "platform/io/user_dirs.h"

#include <gtest/gtest.h>

#include "platform/io/picture_disk_cache.h"
#include "platform/scoped_env.h"
#include "platform/scratch_dir.h"

namespace wumbly {
namespace {

TEST(UserDirs, ThePicturesLineNamesTheFolder) {
  const std::filesystem::path home = "/home/ana";
  // An empty expected path means no folder was found. Where the key appears twice the later line
  // wins, and a backslash inside the quotes keeps the next quote as part of the name.
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/ana/Pictures"},
      {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  "
       "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
       "/home/ana/Bilder"},
      {"XDG_PICTURES_DIR=\"/srv/photos\"\n", "/srv/photos"},
      {"XDG_PICTURES_DIR=\"$HOME/My \\\"Pics\\\"\"\n", "/home/ana/My \"Pics\""},
      {"XDG_PICTURES_DIR=\"$HOME\"\n", "/home/ana"},
      {"XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n", "/home/ana/B"},
      // Forms the file may not take are not guessed at.
      {"XDG_PICTURES_DIR=Pictures\n", ""},
      {"XDG_PICTURES_DIR=\"relative/Pictures\"\n", ""},
      {"XDG_PICTURES_DIR=\"$HOME/unclosed\n", ""},
      {"#XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", ""},
      {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(parseUserDir(c.text, "PICTURES", home), c.expected) << c.text;
}

// A relative XDG_CACHE_HOME such as "cache" is ignored like an empty one, so all three values lead
// to the same folder under HOME.
TEST(UserDirs, AnEmptyCacheHomeOrHomeCountsAsUnset) {
  testing::ScratchDir home;
  testing::ScopedEnv h("HOME", home.path().string());
  // Removed for the test, so that a value set on the machine running it cannot decide the folder.
  testing::ScopedEnv own("WUMBLY_PICTURE_CACHE", std::nullopt);
  for (const std::optional<std::string>& xdg :
       {std::optional<std::string>{}, std::optional<std::string>{""}, std::optional<std::string>{"cache"}}) {
    testing::ScopedEnv x("XDG_CACHE_HOME", xdg);
    EXPECT_EQ(PictureDiskCache::defaultDirectory(), home / ".cache/wumbly/pictures")
        << xdg.value_or("(unset)");
  }
  // This replaces the scratch HOME until the test ends. The fallback differs from one account to
  // another, so the test asks for an absolute path and not a particular one.
  testing::ScopedEnv empty("HOME", "");
  EXPECT_FALSE(homeDirectory().empty()) << "an empty HOME falls back to the password database";
  EXPECT_EQ(homeDirectory().string().front(), '/');
}

}  // namespace
}  // namespace wumbly
