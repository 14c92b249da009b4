#include "platform/services/settings_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>
#include <system_error>
#include <thread>

#include "platform/services/device.h"

namespace wumbly {

namespace fs = std::filesystem;

std::int32_t MemorySettingsStore::getInt(const std::string& key, std::int32_t fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

void MemorySettingsStore::setInt(const std::string& key, std::int32_t value) {
  values_[key] = value;
  notify(key, value);
}

// The file is text, one entry a line, so a person can read it:
//
//   wumbly-settings 1
//   LANGUAGE=2
//   my\x0akey\x3d=7
//   end 2 1a2b3c4d
//
// Keys may hold any bytes; a backslash, '=' and control bytes are written as
// \xHH, so the first '=' on a line always ends the key. The last line repeats
// the number of entries and carries the CRC-32 of everything above it. Any
// deviation from this shape counts as damage: the parser never guesses.
namespace {

constexpr std::string_view kHeader = "wumbly-settings 1\n";

std::string escapeKey(const std::string& key) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned char c : key) {
    if (c < 0x20 || c == 0x7f || c == '\\' || c == '=') {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += char(c);
    }
  }
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::string> unescapeKey(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    if (i + 3 >= s.size() || s[i + 1] != 'x') return std::nullopt;
    const int hi = hexDigit(s[i + 2]), lo = hexDigit(s[i + 3]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += char(hi * 16 + lo);
    i += 3;
  }
  return out;
}

template <typename T>
bool parseWhole(std::string_view s, T& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

std::uint32_t checksum(std::string_view bytes) {
  return std::uint32_t(::crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())));
}

}  // namespace

std::string settingsText(const std::map<std::string, std::int32_t>& values) {
  std::string body(kHeader);
  for (auto& [k, v] : values) body += escapeKey(k) + "=" + std::to_string(v) + "\n";
  char tail[48];
  std::snprintf(tail, sizeof tail, "end %zu %08x\n", values.size(), unsigned(checksum(body)));
  return body + tail;
}

std::optional<std::map<std::string, std::int32_t>> parseSettingsText(std::string_view text) {
  if (text.size() < kHeader.size() || text.substr(0, kHeader.size()) != kHeader) return std::nullopt;
  if (text.back() != '\n') return std::nullopt;
  // The trailer is the last line; everything before it is what the CRC covers.
  const size_t trailerStart = text.rfind('\n', text.size() - 2) + 1;
  if (trailerStart < kHeader.size()) return std::nullopt;
  const std::string_view body = text.substr(0, trailerStart);
  const std::string_view trailer = text.substr(trailerStart, text.size() - trailerStart - 1);

  // "end <count> <crc>"
  if (trailer.substr(0, 4) != "end ") return std::nullopt;
  const std::string_view rest = trailer.substr(4);
  const size_t space = rest.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  size_t count = 0;
  std::uint32_t crc = 0;
  const std::string_view crcText = rest.substr(space + 1);
  if (!parseWhole(rest.substr(0, space), count) || crcText.size() != 8) return std::nullopt;
  auto [end, ec] = std::from_chars(crcText.data(), crcText.data() + crcText.size(), crc, 16);
  if (ec != std::errc() || end != crcText.data() + crcText.size() || crc != checksum(body))
    return std::nullopt;

  std::map<std::string, std::int32_t> values;
  std::string_view lines = body.substr(kHeader.size());
  while (!lines.empty()) {
    const size_t nl = lines.find('\n');
    const std::string_view line = lines.substr(0, nl);
    lines.remove_prefix(nl + 1);
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    auto key = unescapeKey(line.substr(0, eq));
    std::int32_t value = 0;
    if (!key || !parseWhole(line.substr(eq + 1), value)) return std::nullopt;
    values[*key] = value;
  }
  if (values.size() != count) return std::nullopt;
  return values;
}

namespace {

constexpr std::size_t kMaxFileBytes = 16u << 20;  // thousands of times any real store
constexpr std::chrono::seconds kLockPatience{2};

// An exclusive lock on the directory that holds the file, for as long as it
// lives. Saves and the sweep of temporaries happen under it, so two app
// instances never interleave a read and a write. The directory itself is
// locked (not a lock file) so that nothing is left beside the settings.
class DirectoryLock {
 public:
  explicit DirectoryLock(const fs::path& dir)
      : fd_(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) return;
    // A save holds the lock for milliseconds. An instance stopped in the
    // middle of one (a debugger, SIGSTOP) must not freeze this one: after a
    // while it goes on without the lock, still writing whole files.
    const auto giveUp = std::chrono::steady_clock::now() + kLockPatience;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() > giveUp) {
        ::close(fd_);
        fd_ = -1;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  ~DirectoryLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;
  bool held() const { return fd_ >= 0; }

 private:
  int fd_;
};

struct FileRead {
  enum class State { Missing, Parsed, Damaged, Unreadable } state = State::Missing;
  std::map<std::string, std::int32_t> values;
  std::string why;  // Unreadable: what stopped the read
  std::optional<FileIdentity> identity;
};

FileRead readSettingsFile(const fs::path& file) {
  FileRead r;
  // A FIFO or a device in the file's place can neither hang the app nor
  // fill its memory; an oversized file is not ours and counts as damaged.
  OutsideFile f = readOutsideFile(file, kMaxFileBytes);
  r.identity = f.identity;
  switch (f.state) {
    case OutsideFile::State::Missing:
      return r;  // fresh install
    case OutsideFile::State::Unreadable:
      r.state = FileRead::State::Unreadable;
      r.why = std::move(f.why);
      return r;
    case OutsideFile::State::TooLarge:
      r.state = FileRead::State::Damaged;
      return r;
    case OutsideFile::State::Read:
      break;
  }
  auto parsed = parseSettingsText(f.bytes);
  if (!parsed) {
    r.state = FileRead::State::Damaged;
    return r;
  }
  r.state = FileRead::State::Parsed;
  r.values = std::move(*parsed);
  return r;
}

// "settings.txt.<pid>.tmp", the name writeFileDurably gives its temporary.
bool isTemporaryOf(const std::string& name, const std::string& base) {
  const std::string suffix = ".tmp";
  if (name.size() <= base.size() + 1 + suffix.size() || name.compare(0, base.size(), base) != 0 ||
      name[base.size()] != '.' || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return false;
  const std::string_view pid(name.data() + base.size() + 1, name.size() - base.size() - 1 - suffix.size());
  return std::all_of(pid.begin(), pid.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

FileSettingsStore::FileSettingsStore(fs::path file, std::function<void(const std::string&)> report)
    : file_(std::move(file)), report_(std::move(report)) {
  load();
}

std::int32_t FileSettingsStore::getInt(const std::string& key, std::int32_t fallback) const {
  refresh();
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

bool FileSettingsStore::hasKey(const std::string& key) const {
  refresh();
  return values_.count(key) > 0;
}

void FileSettingsStore::refresh() const {
  // One stat while nothing changed: cheap enough for a read every frame.
  if (leftAlone_ || fileIdentity(file_) == seen_) return;
  FileRead r = readSettingsFile(file_);
  seen_ = r.identity;
  if (r.state != FileRead::State::Parsed) return;  // the next save deals with it
  for (const std::string& k : pending_) r.values[k] = values_.at(k);
  values_ = std::move(r.values);
}

void FileSettingsStore::setInt(const std::string& key, std::int32_t value) {
  refresh();
  auto it = values_.find(key);
  if (it != values_.end() && it->second == value && pending_.empty() && !leftAlone_) {
    // Already so, in the file too: writing it back could only bring back a
    // value that another instance has since changed.
    lastSaved_ = true;
    notify(key, value);
    return;
  }
  values_[key] = value;
  pending_.insert(key);
  std::string why;
  lastSaved_ = save(why);
  if (lastSaved_) {
    failureReported_ = false;
  } else if (!failureReported_) {
    // One line for a run of failures (a read-only disk fails every save).
    failureReported_ = true;
    if (report_)
      report_("settings: could not save " + file_.string() + " (" + why +
              "); changes are kept only until the app closes");
  }
  notify(key, value);
}

void FileSettingsStore::sweepTemporaries() const {
  std::error_code ec;
  const fs::path dir = file_.has_parent_path() ? file_.parent_path() : fs::path(".");
  const std::string base = file_.filename().string();
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code ignored;
    if (isTemporaryOf(it->path().filename().string(), base) && it->is_regular_file(ignored))
      fs::remove(it->path(), ignored);
  }
}

void FileSettingsStore::load() {
  const fs::path dir = file_.has_parent_path() ? file_.parent_path() : fs::path(".");
  DirectoryLock lock(dir);
  // Every write happens under the lock, so while we hold it a temporary
  // file is one that a killed or powered-off run never renamed.
  if (lock.held()) sweepTemporaries();

  FileRead r = readSettingsFile(file_);
  seen_ = r.identity;
  switch (r.state) {
    case FileRead::State::Missing:
      return;
    case FileRead::State::Parsed:
      values_ = std::move(r.values);
      return;
    case FileRead::State::Unreadable:
      // The values may be fine and only out of reach for now: moving the
      // file aside or saving over it would lose them for good.
      leftAlone_ = true;
      failureReported_ = true;
      if (report_)
        report_("settings: cannot read " + file_.string() + " (" + r.why +
                "); left it as it is, started from defaults, and changes will not be saved");
      return;
    case FileRead::State::Damaged:
      break;
  }

  // Keep the damaged file for whoever wants to look at it, and go on with
  // defaults: a child's game must start whatever the disk holds. Renaming
  // replaces an older ".damaged" file.
  std::error_code ec;
  fs::path aside = file_;
  aside += ".damaged";
  fs::rename(file_, aside, ec);
  if (!report_) return;
  if (!ec)
    report_("settings: " + file_.string() + " was damaged; kept it as " + aside.string() +
            " and started from defaults");
  else
    report_("settings: " + file_.string() + " was damaged and could not be kept aside (" + ec.message() +
            "); started from defaults");
}

bool FileSettingsStore::save(std::string& why) {
  if (leftAlone_) {
    why = "it could not be read at start, so it is left as it was";
    return false;
  }
  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  if (ec) {
    why = "create directory: " + ec.message();
    return false;
  }
  DirectoryLock lock(file_.has_parent_path() ? file_.parent_path() : fs::path("."));
  // What another instance saved since we last looked stays; only our own
  // pending keys change.
  FileRead r = readSettingsFile(file_);
  if (r.state == FileRead::State::Unreadable) {
    why = "cannot read it: " + r.why;
    return false;
  }
  std::map<std::string, std::int32_t> merged =
      r.state == FileRead::State::Parsed ? std::move(r.values) : values_;
  for (const std::string& k : pending_) merged[k] = values_.at(k);
  if (!writeFileDurably(file_, settingsText(merged), &why)) return false;
  values_ = std::move(merged);
  pending_.clear();
  // Under the lock still: no other save came between the write and this look.
  seen_ = fileIdentity(file_);
  return true;
}

}  // namespace wumbly
