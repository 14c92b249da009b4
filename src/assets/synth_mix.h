#pragma once
// The building blocks the app's clips are synthesized from: tones with an
// envelope, struck bells and swept noise, mixed into one buffer and finished
// with the shared fades and level (see synth.h). Games that make sounds of
// their own use them too.
#include <cstdint>
#include <string>
#include <vector>

#include "assets/synth_noise.h"
#include "platform/audio/sound_clip.h"

namespace wumbly {

enum class Wave { Sine, Triangle, Warm, Brass };

struct Tone {
  double start = 0, length = 0.2;
  double f0 = 440, f1 = 0;  // f1 > 0: exponential glide from f0 to f1 over the length
  double amp = 1;
  Wave wave = Wave::Sine;
  double attack = 0.005;
  double decay = 0;    // time constant of the exponential decay; 0 holds the level
  double vibrato = 0;  // depth in semitones, at 5.5 Hz
  // Second and third harmonics added at half and a quarter of this, for a
  // rounder, more hollow voice (a toy's tock, a mole's bloop).
  double overtones = 0;
};

// Scratch buffer a clip is mixed into before it is finished.
class Mix {
 public:
  // `seconds` below 0 is an empty clip.
  explicit Mix(double seconds);

  void add(const Tone& t);
  // A bell: a sine with two inharmonic partials that fade faster, as struck metal does.
  void bell(double start, double freq, double amp, double ring);
  // Band-passed noise whose centre moves from `f0` to `f1`, swelling in and
  // out over its length: air, a swish, a rustle, a rattle. A higher `q`
  // narrows the band.
  void noise(double start, double length, double f0, double f1, double amp, double q);
  // Fades the ends, sets the shared loudness and hands the samples over.
  SoundClip finish(const std::string& name, double fadeOut = 0.01);

 private:
  std::vector<float> s_;
  SynthNoise noise_{0x5eed};
};

}  // namespace wumbly
