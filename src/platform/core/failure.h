#pragma once
// The one way to fail, in every layer: a function answers false, a null
// pointer or an empty optional, and says why through an optional last
// parameter `std::string* why`, written only on failure. These two keep the
// reporting side of that to one line: `return fail(why, "no such file");`.
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace wumbly {

// For functions that answer bool.
inline bool fail(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return false;
}

// For functions that answer a pointer (raw or owning).
inline std::nullptr_t failNull(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return nullptr;
}

// For functions whose failure is an empty value of their own type (a path).
template <class T>
T failEmpty(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return T{};
}

// For functions that answer an optional.
inline std::nullopt_t refuse(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return std::nullopt;
}

}  // namespace wumbly
