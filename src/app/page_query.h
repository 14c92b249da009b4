#pragma once
// The browser's address as a command line: "?seed=3&scene=Game1_Piano&trace=1"
// becomes "--seed=3 --scene=Game1_Piano --trace=/dev/stdout", so the page
// checks its parameters with the desktop's own parser. Only the flags that
// mean something in a page are taken; trace=1 sends every trace line to the
// browser's console (the program's standard output there).
#include <optional>
#include <string>
#include <vector>

namespace wumbly {

// The command line's arguments from `query` (without its "?", percent-encoded
// as browsers send it); empty, with `why` saying what is wrong, for a
// parameter the page does not take or a broken escape.
std::optional<std::vector<std::string>> pageArguments(const std::string& query, std::string* why = nullptr);

}  // namespace wumbly
