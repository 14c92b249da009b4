#pragma once
// A grid position: column x (west to east) and row z (south to north).
#include <cstdint>

namespace wumbly {

struct IntVector2 {
  std::int32_t x = 0;
  std::int32_t z = 0;
  IntVector2() = default;
  IntVector2(std::int32_t x_, std::int32_t z_) : x(x_), z(z_) {}
  friend IntVector2 operator+(IntVector2 a, IntVector2 b) { return {a.x + b.x, a.z + b.z}; }
  friend bool operator==(IntVector2, IntVector2) = default;
};

}  // namespace wumbly
