#include "platform/io/outside_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace wumbly {

namespace {

FileIdentity identityOf(const struct stat& st) {
  // Seconds and nanoseconds become one number: 5 s and 7 ns give 5000000007.
  return {std::uint64_t(st.st_dev), std::uint64_t(st.st_ino), std::uint64_t(st.st_size),
          std::int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

std::string errnoText(int err) {
  return std::generic_category().message(err);
}

}  // namespace

OutsideFile readOutsideFile(const std::filesystem::path& file, std::size_t maxBytes) {
  OutsideFile r;
  // Non-blocking: opening a FIFO for reading would otherwise wait for a writer.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return r;
    r.state = OutsideFile::State::Unreadable;
    r.why = errnoText(errno);
    return r;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    r.state = OutsideFile::State::Unreadable;
    r.why = errnoText(errno);
  } else if (!S_ISREG(st.st_mode)) {
    r.state = OutsideFile::State::Unreadable;
    r.why = S_ISDIR(st.st_mode) ? "it is a directory" : "it is not a regular file";
  } else if (std::uint64_t(st.st_size) > maxBytes) {
    // Said before reading a byte: a sparse file of gigabytes costs nothing.
    r.identity = identityOf(st);
    r.state = OutsideFile::State::TooLarge;
    r.why = "larger than " + std::to_string(maxBytes) + " bytes";
  } else {
    r.identity = identityOf(st);
    r.state = OutsideFile::State::Read;
    // Room for the size it has now: a buffer that doubles as it fills would
    // hold up to twice the file for a moment.
    r.bytes.reserve(std::size_t(st.st_size));
    char buffer[1 << 14];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        r.state = OutsideFile::State::Unreadable;
        r.why = errnoText(errno);
        break;
      }
      if (n == 0) break;
      // A file that grows while it is read stops at the cap all the same.
      if (r.bytes.size() + std::size_t(n) > maxBytes) {
        r.state = OutsideFile::State::TooLarge;
        r.why = "larger than " + std::to_string(maxBytes) + " bytes";
        break;
      }
      r.bytes.append(buffer, std::size_t(n));
    }
  }
  ::close(fd);
  if (r.state != OutsideFile::State::Read) r.bytes.clear();
  return r;
}

std::optional<FileIdentity> fileIdentity(const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return std::nullopt;
  return identityOf(st);
}

}  // namespace wumbly
