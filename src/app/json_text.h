#pragma once
// Just enough JSON writing for dumps and traces: quoted strings and numbers
// that read back exactly.
#include <string>
#include <string_view>

namespace wumbly {

// `s` as a JSON string literal, quotes included; UTF-8 passes through.
std::string jsonQuote(std::string_view s);
// A finite number in the shortest form that reads back the same; NaN and
// infinities (which JSON cannot hold) become 0.
std::string jsonNumber(double v);

}  // namespace wumbly
