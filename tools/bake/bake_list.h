#pragma once

// What the build's bakers share: reading their tab-separated lists.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/io/resource_path.h"

namespace wumbly::bake {

// One line of a list, cut at its first two tabs: `first<TAB>second<TAB>rest`.
struct ListRow {
  int number = 0;     // line number, from 1
  std::string where;  // "file:line: ", the start of an error about this line
  std::string first, second, rest;
};

// Hands every line but blank ones and "#" comments to `row` in order (a
// trailing CR dropped). A line without two tabs is an error saying
// "expected " + `expected`. Stops at the first error, or when `row` answers
// false (having set `error`).
template <typename OnRow>
bool readTabList(const std::filesystem::path& file, const std::string& expected, std::string& error,
                 OnRow&& row) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read " + file.string();
    return false;
  }
  std::string raw;
  ListRow r;
  while (std::getline(in, raw)) {
    ++r.number;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    if (raw.empty() || raw[0] == '#') continue;
    r.where = file.string() + ":" + std::to_string(r.number) + ": ";
    const auto t1 = raw.find('\t');
    const auto t2 = t1 == std::string::npos ? t1 : raw.find('\t', t1 + 1);
    if (t2 == std::string::npos) {
      error = r.where + "expected " + expected;
      return false;
    }
    r.first = raw.substr(0, t1);
    r.second = raw.substr(t1 + 1, t2 - t1 - 1);
    r.rest = raw.substr(t2 + 1);
    if (!row(r)) return false;
  }
  return true;
}

}  // namespace wumbly::bake
