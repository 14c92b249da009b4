#pragma once
// Where the settings and every saved file go: --data-dir, else SDL's
// per-user directory, else — no home folder, or one that cannot be written —
// a directory of this user's own under the temporary directory, never a
// shared name that anyone could have planted first.
#include <filesystem>
#include <optional>
#include <string>

namespace wumbly {

struct DataDirectory {
  std::filesystem::path path;  // absolute
  std::string note;            // what the user should know about the choice; may be empty
};

// Empty, with the reason in `why`, when no directory can be used safely.
std::optional<DataDirectory> chooseDataDirectory(const std::optional<std::filesystem::path>& given,
                                                 std::string* why);
// The fallback: `parent`/wumbly-<uid>, made with access for this user only;
// one that is already there must be a real directory (not a link) that
// belongs to this user and lets nobody else in.
std::optional<std::filesystem::path> privateDirectoryIn(const std::filesystem::path& parent,
                                                        std::string* why);

}  // namespace wumbly
