#pragma once
// Names for parameterised cases, from a text that says what the case is.
// Without one, a case is listed with its parameter's raw bytes (pointers and
// padding among them), which change from build to build.
#include <cctype>
#include <string>

namespace wumbly::testing {

// Letters and digits kept, '@' as "at" and a minus sign as "minus", every
// run of anything else one '_' ("--size 8x8" is "size_8x8", "--seed -3"
// "seed_minus3"); "empty" for a text with none of them, and "n" before
// digits alone.
inline std::string paramName(const std::string& text) {
  std::string name;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const bool minus =
        c == '-' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
    if (std::isalnum(c) && c < 0x80)
      name += char(c);
    else if (c == '@' || minus)
      name += c == '@' ? "at_" : "minus";
    else if (!name.empty() && name.back() != '_')
      name += '_';
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  if (name.empty()) return "empty";
  // Digits alone would read as the index gtest gives an unnamed case.
  if (name.find_first_not_of("0123456789") == std::string::npos) name = "n" + name;
  return name;
}

}  // namespace wumbly::testing
