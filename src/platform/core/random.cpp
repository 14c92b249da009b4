#include "platform/core/random.h"

#include <cmath>

namespace wumbly {

// The standard distributions are free to turn the engine's numbers into a
// range however they like, and libstdc++ and libc++ (the browser build's)
// do it differently: the same seed would deal another memory board in the
// browser. These two do what libstdc++'s do, in our own code, so a seed
// means the same game everywhere and the desktop's runs stay as they were.

namespace {
// GCC and Clang have it on every target we build for, WebAssembly too.
__extension__ typedef unsigned __int128 Wide;
}  // namespace

int Random::range(int a, int b) {
  if (b <= a) return a;
  // Lemire's multiply-and-shift with rejection of the biased low part.
  const std::uint64_t span = std::uint64_t(std::int64_t(b) - std::int64_t(a));
  Wide product = Wide(gen_()) * span;
  std::uint64_t low = std::uint64_t(product);
  if (low < span) {
    const std::uint64_t threshold = -span % span;
    while (low < threshold) {
      product = Wide(gen_()) * span;
      low = std::uint64_t(product);
    }
  }
  return int(std::int64_t(a) + std::int64_t(product >> 64));
}

float Random::range(float a, float b) {
  if (!(b > a)) return a;  // also catches NaN bounds
  // Drawn in double so that b - a stays finite even for the widest float
  // range. The double result lies in [a, b); rounding it to float lands on b
  // for the top half-step, which is exactly the share b gets in a float range
  // with both ends included.
  double unit = double(gen_()) / 18446744073709551616.0;  // 2^64
  if (unit >= 1) unit = std::nextafter(1.0, 0.0);
  return float(unit * (double(b) - double(a)) + double(a));
}

}  // namespace wumbly
