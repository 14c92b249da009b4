// Any bytes as a spoken clip: refused with a reason, or samples within the
// range a mixer expects.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "assets/wav_reader.h"

using namespace wumbly;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const WavResult r = readWav(std::vector<std::uint8_t>(data, data + size), "fuzz");
  if (!r.clip) {
    if (r.error.empty()) std::abort();
    return 0;
  }
  if (r.clip->samples.empty() || r.clip->sampleRate < 4000 || r.clip->sampleRate > 192000) std::abort();
  for (float s : r.clip->samples)
    if (!(s >= -1.f && s < 1.f)) std::abort();
  return 0;
}
