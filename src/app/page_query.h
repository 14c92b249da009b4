#pragma once
// The browser's address as a command line: "?seed=3&scene=Game1_Piano&trace=1"
// becomes "--seed=3 --scene=Game1_Piano --trace=/dev/stdout", so the page
// checks its parameters with the desktop's own parser. Only the flags that
// mean something in a page are taken (the others are ignored); trace=1 sends every trace line to the
// browser's console (the program's standard output there).
#include <optional>
#include <string>
#include <vector>

namespace wumbly {

// `query` without its "?", percent-encoded as browsers send it. Nothing
// when the page cannot take a value it was given, and `why` says what.
// Parameters the page does not take are left out, their names (as written)
// added to `ignored`.
std::optional<std::vector<std::string>> pageArguments(const std::string& query, std::string* why = nullptr,
                                                      std::vector<std::string>* ignored = nullptr);

}  // namespace wumbly
