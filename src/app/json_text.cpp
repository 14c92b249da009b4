/*
 * Turns strings and numbers into text for JSON output and terminal messages. The two string
 * writers walk their input byte by byte and share one UTF-8 check, which tells them whether to
 * copy a whole sequence or replace a single byte. Nothing is kept between calls.
 */
#include "app/json_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace wumbly {

std::size_t utf8SequenceLength(std::string_view s) {
  if (s.empty()) return 0;
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char b = at(0);
  if (b < 0x80) return 1;
  // The second byte's range depends on the first (no overlong forms, no
  // surrogates, nothing past U+10FFFF); the others are plain continuations.
  std::size_t n = 0;
  // The narrowed bounds do the real work: E0 80 80 is refused because 80 is below A0, and ED A0
  // 80, which would be the surrogate U+D800, because A0 is above 9F.
  unsigned char lo = 0x80, hi = 0xbf;
  if (b >= 0xc2 && b <= 0xdf) {
    n = 2;
  } else if (b >= 0xe0 && b <= 0xef) {
    n = 3;
    if (b == 0xe0) lo = 0xa0;
    if (b == 0xed) hi = 0x9f;
  } else if (b >= 0xf0 && b <= 0xf4) {
    n = 4;
    if (b == 0xf0) lo = 0x90;
    if (b == 0xf4) hi = 0x8f;
  } else {
    return 0;
  }
  // The size test must come first, since it keeps the reads of the later bytes inside `s`.
  if (s.size() < n || at(1) < lo || at(1) > hi) return 0;
  for (std::size_t i = 2; i < n; ++i)
    if (at(i) < 0x80 || at(i) > 0xbf) return 0;
  return n;
}

std::string jsonQuote(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  out += '"';
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      const std::size_t n = utf8SequenceLength(s.substr(i));
      if (n == 0) {
        out += "\\ufffd";
        // Steps over one byte only, so the rest is tried again: E2 82 41 gives two U+FFFD and then
        // "A".
        ++i;
      } else {
        out.append(s.substr(i, n));
        i += n;
      }
      continue;
    }
    ++i;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += char(c);
        }
    }
  }
  out += '"';
  return out;
}

std::string printable(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80 ? 1 : utf8SequenceLength(s.substr(i));
    // U+0080..U+009F are controls too (a terminal reads U+009B as CSI).
    const bool c1 = n == 2 && c == 0xc2 && static_cast<unsigned char>(s[i + 1]) < 0xa0;
    // For a C1 control such as C2 9B only the first byte is escaped here; 9B then starts no
    // sequence and is escaped on the next turn, giving \xc2\x9b.
    if (n == 0 || c < 0x20 || c == 0x7f || c1) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
      ++i;
    } else {
      out.append(s.substr(i, n));
      i += n;
    }
  }
  return out;
}

std::string jsonNumber(double v) {
  if (!std::isfinite(v)) return "0";
  // Whole numbers keep plain digits, where to_chars would write 100000 as 1e+05. Below 1e15 the
  // cast to long long is exact and cannot overflow.
  if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

}  // namespace wumbly
