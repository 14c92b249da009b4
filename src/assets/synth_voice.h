#pragma once
// A small animal voice, for calls baked at build time: a voiced source whose
// pitch glides along a contour, shaped by vowel formants that glide too, with
// breath, growl and tremolo; band-passed noise for hisses, snorts and
// buzzes; and pure whistles for birds. Everything is mixed into one buffer
// at kSynthSampleRate and finished with the shared fades and loudness.
#include <cstdint>
#include <vector>

#include "assets/synth_noise.h"

namespace wumbly {

// The resonances of a vowel: three formant frequencies (Hz) with their
// bandwidths, and how strong the upper two are next to the first.
struct Formants {
  double f1 = 500, f2 = 1500, f3 = 2500;
  double b1 = 90, b2 = 110, b3 = 160;
  double g2 = 0.7, g3 = 0.35;
};

namespace vowel {
// As a child says them: "oo" (moo, hoot), "o" (howl), "ah" (roar), "a" as in
// "baa", "eh" (meh), "ee" (the start of meow), a nasal "ng" (quack, oink),
// "mm" with the mouth shut, and "er" (growl).
extern const Formants oo, o, ah, a, eh, ee, ng, mm, er;
}  // namespace vowel

// One voiced stretch: the pitch glides exponentially from `f0` through
// `fMid` (at the middle, when given) to `f1`; the vowel goes from `from` to
// `to`; the loudness from `amp` to `ampEnd`, with its own attack and release.
struct Voiced {
  double start = 0, length = 0.5;
  double f0 = 200, fMid = 0, f1 = 200;
  Formants from = vowel::ah, to = vowel::ah;
  double amp = 1, ampEnd = 1;
  double attack = 0.03, release = 0.08;
  double breath = 0.05;                   // share of noise in the source
  double vibrato = 0, vibratoRate = 5.5;  // pitch wobble, semitones
  double tremolo = 0, tremoloRate = 7;    // loudness wobble (a bleat), 0..1
  double growl = 0, growlRate = 40;       // rough pulsing of the loudness (a roar), 0..1
  double jitter = 0;                      // random pitch unsteadiness, 0..1
};

// Band-passed noise whose centre glides from `f0` to `f1`.
struct Noise {
  double start = 0, length = 0.3;
  double f0 = 3000, f1 = 3000, q = 2;
  double amp = 1, ampEnd = 1;
  double attack = 0.01, release = 0.05;
};

// A pure tone gliding from `f0` through `fMid` to `f1` (a chirp, a whistle).
struct Whistle {
  double start = 0, length = 0.1;
  double f0 = 3000, fMid = 0, f1 = 3000;
  double amp = 1;
  double attack = 0.005, release = 0.02;
  double vibrato = 0, vibratoRate = 20;  // semitones
};

class VoiceMix {
 public:
  explicit VoiceMix(double seconds, std::uint64_t seed = 0xCA11);

  void add(const Voiced& v);
  void add(const Noise& n);
  void add(const Whistle& w);
  // Fades the ends and sets the loudness to `lufs`.
  std::vector<float> finish(double lufs, double fadeIn = 0.01, double fadeOut = 0.05);

 private:
  std::vector<float> s_;
  SynthNoise noise_;
};

}  // namespace wumbly
