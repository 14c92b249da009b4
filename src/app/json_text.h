#pragma once
// Just enough JSON writing for dumps and traces: quoted strings and numbers
// that read back exactly.
#include <cstddef>
#include <string>
#include <string_view>

namespace wumbly {

// `s` as a JSON string literal, quotes included. Valid UTF-8 passes through;
// each byte that is not part of a valid UTF-8 sequence (a data directory's
// name, a script line) becomes U+FFFD, so every JSON we write is valid UTF-8.
std::string jsonQuote(std::string_view s);
// A finite number in the shortest form that reads back the same; NaN and
// infinities (which JSON cannot hold) become 0.
std::string jsonNumber(double v);

// The length of the valid UTF-8 sequence that starts `s`, or 0 when its
// first byte starts none (a stray continuation, an overlong form, a
// surrogate, past U+10FFFF, cut short).
std::size_t utf8SequenceLength(std::string_view s);
// Text for a message on a terminal: control bytes (C0, DEL and C1) and bytes that are not
// valid UTF-8 are shown as \xHH, so outside input can neither hide nor
// garble what the message says.
std::string printable(std::string_view s);

}  // namespace wumbly
