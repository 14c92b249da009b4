#pragma once
// Files the app reads but did not make may be anything: a FIFO that never
// answers, a link to /dev/zero, a directory, a file of gigabytes. These are
// read without blocking, only when they are regular files, and only up to a
// cap, so that no such file can hang the app or fill its memory.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace wumbly {

// Which file a name led to, and which version of it: another process that
// replaces the file (a save renames a new one over it) changes this.
struct FileIdentity {
  std::uint64_t device = 0, inode = 0, size = 0;
  std::int64_t modifiedNs = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

struct OutsideFile {
  enum class State {
    Read,        // `bytes` holds the whole file
    Missing,     // nothing there (or a folder on the way is not one)
    TooLarge,    // over the cap
    Unreadable,  // there, but not a regular file or not readable: `why`
  } state = State::Missing;
  std::string bytes;
  std::string why;
  std::optional<FileIdentity> identity;  // of the file opened (Read, TooLarge)
};

OutsideFile readOutsideFile(const std::filesystem::path& file, std::size_t maxBytes);
// The file's identity now, without opening it; empty when nothing is there.
std::optional<FileIdentity> fileIdentity(const std::filesystem::path& file);

}  // namespace wumbly
