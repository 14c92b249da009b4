#include "games/animals/animal_calls.h"

#include "assets/loudness.h"
#include "games/animals/animal_call_recipes.h"

namespace wumbly {

namespace {

const CallBook& calls() {
  static const CallBook book = [] {
    CallBook b;
    addFarmCalls(b);
    addWildCalls(b);
    addBirdCalls(b);
    addWaterCalls(b);
    addSmallCreatureCalls(b);
    return b;
  }();
  return book;
}

}  // namespace

std::vector<float> animalCallSamples(const std::string& id) {
  const auto it = calls().find(id);
  if (it == calls().end()) return {};
  // Each call has a seed of its own, so no two share their noise.
  std::uint64_t seed = 0xCA11;
  for (char c : id) seed = seed * 131 + std::uint64_t(static_cast<unsigned char>(c));
  VoiceMix m(it->second.seconds, seed);
  it->second.make(m);
  return m.finish(kClipLoudness, 0.01, 0.05);
}

}  // namespace wumbly
