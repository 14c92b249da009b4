#include "platform/core/random.h"

namespace wumbly {

int Random::range(int a, int b) {
  if (b <= a) return a;
  return std::uniform_int_distribution<int>(a, b - 1)(gen_);
}

float Random::range(float a, float b) {
  if (!(b > a)) return a;  // also catches NaN bounds
  // Drawn in double so that b - a stays finite even for the widest float
  // range. The double result lies in [a, b); rounding it to float lands on b
  // for the top half-step, which is exactly the share b gets in a float range
  // with both ends included.
  return float(std::uniform_real_distribution<double>(a, b)(gen_));
}

}  // namespace wumbly
