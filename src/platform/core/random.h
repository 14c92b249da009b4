#pragma once
// The shared random generator of an engine. Seedable for reproducible runs.
#include <cstdint>
#include <random>

namespace wumbly {

class Random {
 public:
  explicit Random(std::uint64_t seed = std::random_device{}()) : gen_(seed) {}
  virtual ~Random() = default;
  void seed(std::uint64_t s) { gen_.seed(s); }
  // Uniform integer in [a, b); returns a when b <= a.
  virtual int range(int a, int b);
  // Uniform real in [a, b] (both ends included).
  virtual float range(float a, float b);
  // Uniform real in [0, 1].
  float value() { return range(0.f, 1.f); }

 private:
  std::mt19937_64 gen_;
};

}  // namespace wumbly
