// Any bytes as a spoken clip: refused with a reason, or samples within the
// range a mixer expects.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/wav_reader.h"

using namespace wumbly;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string why;
  const std::optional<ClipData> clip = readWav(std::vector<std::uint8_t>(data, data + size), "fuzz", &why);
  if (!clip) {
    if (why.empty()) std::abort();
    return 0;
  }
  if (clip->samples.empty() || clip->sampleRate < 4000 || clip->sampleRate > 192000) std::abort();
  for (float s : clip->samples)
    if (!(s >= -1.f && s < 1.f)) std::abort();
  return 0;
}
