#pragma once
// The browser's address as a command line: "?seed=3&scene=Game1_Piano&trace=1"
// becomes "--seed=3 --scene=Game1_Piano --trace=/dev/stdout", so the page
// checks its parameters with the desktop's own parser. Only the flags that
// mean something in a page are taken; trace=1 sends every trace line to the
// browser's console (the program's standard output there).
#include <string>
#include <vector>

namespace wumbly {

struct PageArguments {
  std::vector<std::string> args;
  std::string error;  // empty when the query is good
  bool ok() const { return error.empty(); }
};

// `query` without its "?", percent-encoded as browsers send it.
PageArguments pageArguments(const std::string& query);

}  // namespace wumbly
