#include "app/page_query.h"

#include <set>

#include "platform/core/failure.h"

namespace wumbly {

namespace {

// The flags a page can use: the others name files on a disk the page has not.
const std::set<std::string>& pageFlags() {
  static const std::set<std::string> flags = {"seed", "scene", "size", "platform", "trace"};
  return flags;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Undoes the address's encoding ("%20" and "+" are spaces); false on a broken "%".
bool decode(const std::string& in, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] == '+') {
      out += ' ';
    } else if (in[i] == '%') {
      // Both digits must lie inside the text, so "%4" at the end is refused; "%4a" gives 4 * 16 +
      // 10 = 74, "J".
      const int hi = i + 2 < in.size() ? hexDigit(in[i + 1]) : -1;
      const int lo = i + 2 < in.size() ? hexDigit(in[i + 2]) : -1;
      if (hi < 0 || lo < 0) return false;
      out += char(hi * 16 + lo);
      i += 2;
    } else {
      out += in[i];
    }
  }
  return true;
}

}  // namespace

std::optional<std::vector<std::string>> pageArguments(const std::string& query, std::string* why,
                                                      std::vector<std::string>* ignored) {
  std::vector<std::string> args;
  std::size_t start = 0;
  while (start <= query.size()) {
    std::size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string part = query.substr(start, end - start);
    start = end + 1;
    if (part.empty()) continue;
    const std::size_t eq = part.find('=');
    std::string key, value;
    // Sharing sites and ad links add parameters of their own (utm_source,
    // fbclid): a page that stopped for them would not open from a shared link.
    if (!decode(part.substr(0, eq), key) || !pageFlags().count(key)) {
      if (ignored) ignored->push_back(part.substr(0, eq));
      continue;
    }
    if (eq != std::string::npos && !decode(part.substr(eq + 1), value))
      return refuse(why, "the address has a broken %-escape in \"" + part + "\"");
    if (key == "trace") {
      if (value == "1")
        args.push_back("--trace=/dev/stdout");
      else if (value != "0")
        return refuse(why, "trace is 1 (every trace line to the console) or 0, not \"" + value + "\"");
      continue;
    }
    args.push_back("--" + key + "=" + value);
  }
  return args;
}

}  // namespace wumbly
