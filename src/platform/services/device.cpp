#include "platform/services/device.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/core/failure.h"
#include "platform/io/outside_file.h"

namespace wumbly {

namespace fs = std::filesystem;

namespace {

std::string errnoText(const char* step) {
  return std::string(step) + ": " + std::generic_category().message(errno);
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(size_t(n));
  }
  return true;
}

// The rename is only durable once the directory entry itself reaches the disk.
// Some file systems refuse to sync a directory; the data is in place by then,
// so that is not worth failing the write for.
void syncDirectory(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool writeFileDurably(const fs::path& file, std::string_view bytes, std::string* why) {
  const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
  // The process id keeps two app instances sharing a data directory from
  // writing into each other's temporary file.
  fs::path tmp = file;
  tmp += ".";
  tmp += std::to_string(::getpid());
  tmp += ".tmp";

  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(why, errnoText("create"));
  if (!writeAll(fd, bytes)) {
    auto reason = errnoText("write");
    ::close(fd);
    ::unlink(tmp.c_str());
    return fail(why, reason);
  }
  if (::fsync(fd) != 0) {
    auto reason = errnoText("sync");
    ::close(fd);
    ::unlink(tmp.c_str());
    return fail(why, reason);
  }
  if (::close(fd) != 0) {
    auto reason = errnoText("close");
    ::unlink(tmp.c_str());
    return fail(why, reason);
  }
  if (::rename(tmp.c_str(), file.c_str()) != 0) {
    auto reason = errnoText("rename");
    ::unlink(tmp.c_str());
    return fail(why, reason);
  }
  syncDirectory(dir);
  return true;
}

fs::path Device::resolve(const fs::path& p) const {
  return p.is_relative() ? dataDirectory() / p : p;
}

bool Device::exists(const fs::path& p) const {
  std::error_code ec;
  return fs::exists(resolve(p), ec);
}

bool Device::createDirectories(const fs::path& p, std::string* why) const {
  std::error_code ec;
  const fs::path dir = resolve(p);
  fs::create_directories(dir, ec);
  // create_directories says false for a directory that was already there;
  // callers only care whether it is there now.
  std::error_code asked;  // never the throwing overloads: a bad path is a false, not a crash
  if (fs::is_directory(dir, asked)) return true;
  return fail(why, ec ? ec.message() : "not a directory");
}

bool Device::writeBytes(const fs::path& p, const std::vector<std::uint8_t>& bytes, std::string* why) {
  const fs::path file = resolve(p);
  const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!writeFileDurably(file, view, why)) return false;
  fileWritten(file);
  return true;
}

std::optional<std::vector<std::uint8_t>> Device::readBytes(const fs::path& p, std::size_t maxBytes,
                                                           std::string* why) const {
  OutsideFile f = readFile(p, maxBytes);
  if (f.state == OutsideFile::State::Missing) return refuse(why, "no such file");
  if (f.state != OutsideFile::State::Read) return refuse(why, f.why);
  return std::vector<std::uint8_t>(f.bytes.begin(), f.bytes.end());
}

OutsideFile Device::readFile(const fs::path& p, std::size_t maxBytes) const {
  return readOutsideFile(resolve(p), maxBytes);
}

bool Device::move(const fs::path& from, const fs::path& to, std::string* why) const {
  const fs::path src = resolve(from), dst = resolve(to);
  std::error_code ec;
  fs::rename(src, dst, ec);
  if (!ec) return true;
  std::error_code asked;
  if (ec != std::errc::cross_device_link || !fs::is_regular_file(src, asked)) return fail(why, ec.message());
  // The gallery usually sits on another volume than the app's data, where a
  // rename cannot reach: copy durably, then drop the original.
  constexpr std::size_t kMaxPicture = std::size_t(256) << 20;
  const auto bytes = readBytes(src, kMaxPicture, why);
  if (!bytes) return false;
  const std::string_view view(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  if (!writeFileDurably(dst, view, why)) return false;
  fs::remove(src, ec);
  return true;
}

int sweepDeadTemporaries(const fs::path& dir, bool (*ours)(const std::string& name)) {
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::string suffix = ".tmp";
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    const std::string stem = name.substr(0, name.size() - suffix.size());
    const auto dot = stem.rfind('.');
    if (dot == std::string::npos || dot + 1 == stem.size() || dot + 10 < stem.size()) continue;
    const std::string pid = stem.substr(dot + 1);
    if (!std::all_of(pid.begin(), pid.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
    if (!ours(stem.substr(0, dot))) continue;
    // A process that is still there (or is someone else's we may not signal) is writing it now.
    const pid_t owner = pid_t(std::stol(pid));
    if (owner == ::getpid() || ::kill(owner, 0) == 0 || errno == EPERM) continue;
    std::error_code ignored;
    if (it->is_regular_file(ignored) && fs::remove(it->path(), ignored)) ++removed;
  }
  return removed;
}

std::string Device::formatLocalTime(std::time_t when, const std::string& format) {
  std::tm local{};
  if (format.empty() || !::localtime_r(&when, &local)) return {};
  // strftime cannot tell "too small" from "empty result", so grow a few times.
  for (size_t capacity = 64; capacity <= 64 * 1024; capacity *= 8) {
    std::string out(capacity, '\0');
    const size_t n = std::strftime(out.data(), out.size(), format.c_str(), &local);
    if (n > 0) {
      out.resize(n);
      return out;
    }
  }
  return {};
}

}  // namespace wumbly
