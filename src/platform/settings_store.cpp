#include "platform/settings_store.h"

#include <zlib.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "platform/device.h"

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

std::string serialize(const std::map<std::string, std::int32_t>& values) {
  std::string body(kHeader);
  for (auto& [k, v] : values) body += escapeKey(k) + "=" + std::to_string(v) + "\n";
  char tail[48];
  std::snprintf(tail, sizeof tail, "end %zu %08x\n", values.size(), unsigned(checksum(body)));
  return body + tail;
}

std::optional<std::map<std::string, std::int32_t>> parse(std::string_view text) {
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
  if (ec != std::errc() || end != crcText.data() + crcText.size() || crc != checksum(body)) return std::nullopt;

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

}  // namespace

FileSettingsStore::FileSettingsStore(fs::path file, std::function<void(const std::string&)> report)
    : file_(std::move(file)), report_(std::move(report)) {
  load(report_);
}

std::int32_t FileSettingsStore::getInt(const std::string& key, std::int32_t fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

void FileSettingsStore::setInt(const std::string& key, std::int32_t value) {
  values_[key] = value;
  save(report_);
  notify(key, value);
}

void FileSettingsStore::load(const std::function<void(const std::string&)>& report) {
  std::error_code ec;
  const auto status = fs::status(file_, ec);
  if (status.type() == fs::file_type::not_found) return;  // fresh install

  std::optional<std::map<std::string, std::int32_t>> loaded;
  if (!ec && fs::is_regular_file(status)) {
    std::ifstream in(file_, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.is_open() && !in.bad()) loaded = parse(text);
  }
  if (loaded) {
    values_ = std::move(*loaded);
    return;
  }

  // Keep the damaged file for whoever wants to look at it, and go on with
  // defaults: a child's game must start whatever the disk holds. Renaming
  // replaces an older ".damaged" file.
  fs::path aside = file_;
  aside += ".damaged";
  fs::rename(file_, aside, ec);
  if (!report) return;
  if (!ec)
    report("settings: " + file_.string() + " was damaged; kept it as " + aside.string() +
           " and started from defaults");
  else
    report("settings: " + file_.string() + " was damaged and could not be kept aside (" + ec.message() +
           "); started from defaults");
}

void FileSettingsStore::save(const std::function<void(const std::string&)>& report) const {
  std::string why;
  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  if (ec)
    why = "create directory: " + ec.message();
  else if (writeFileDurably(file_, serialize(values_), &why))
    return;
  if (report) report("settings: could not save " + file_.string() + " (" + why + "); the value is kept for this run");
}

}  // namespace wumbly
