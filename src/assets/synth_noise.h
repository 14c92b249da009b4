#pragma once

#include <cstdint>

namespace wumbly {

// White noise in [-1, 1) from a fixed generator, so every build makes the
// same sounds from the same seed.
class SynthNoise {
 public:
  explicit SynthNoise(std::uint64_t seed) : state_(seed) {}

  double next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return double(std::int64_t(state_ >> 11) - (std::int64_t(1) << 52)) / double(std::int64_t(1) << 52);
  }

 private:
  std::uint64_t state_;
};

}  // namespace wumbly
