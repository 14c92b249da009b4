#pragma once
// A sound clip is a named buffer of mono float samples in -1..1.
#include <memory>
#include <string>
#include <vector>

namespace wumbly {

struct ClipData {
  std::string name;
  int sampleRate = 44100;
  std::vector<float> samples;
  // Not here yet but on its way (the browser unpacks the clips while the app
  // already runs): it holds no samples, and whoever plays it looks it up again
  // by name.
  bool pending = false;
  double seconds() const { return sampleRate ? double(samples.size()) / sampleRate : 0; }
};

using SoundClip = std::shared_ptr<const ClipData>;

}  // namespace wumbly
