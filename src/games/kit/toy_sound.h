#pragma once
// A small mixer for a game's own effects: sine voices that glide and fade,
// and swishes of filtered noise, finished like the app's other effects
// (short fades at both ends, the peak at the shared effect level).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/sound_clip.h"

namespace wumbly {

class ToySound {
 public:
  explicit ToySound(double seconds);

  struct Voice {
    double start = 0, length = 0.2;
    double fromHz = 440, toHz = 0;  // toHz > 0: an exponential glide over the length
    double amp = 1;
    double attack = 0.004;
    double decay = 0;      // time constant of the fade; 0 holds the level
    double overtones = 0;  // share of the second and third harmonics, for a rounder voice
  };
  void voice(const Voice& v);
  // Noise through a band-pass whose centre moves from `fromHz` to `toHz`,
  // swelling in and out over its length: air, a swish, a rustle.
  void swish(double start, double length, double fromHz, double toHz, double amp, double sharpness = 1.5);

  SoundClip finish(const std::string& name, double fadeOut = 0.02);

 private:
  double noise();
  std::vector<float> samples_;
  std::uint64_t seed_ = 0x70A5;
};

}  // namespace wumbly
