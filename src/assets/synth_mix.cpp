/*
 * Mixes synthesized sounds additively into one mono float buffer whose length is fixed when the
 * Mix is made. add() builds a tone sample by sample from a wave shape and an envelope, bell()
 * stacks three such tones, and noise() filters random samples in a moving band. Whatever runs past
 * the buffer's end is dropped. Tones may be added in any order, but noise() calls share one
 * generator, so their order decides which random samples each gets. finish() moves the buffer out
 * and so comes last.
 */
#include "assets/synth_mix.h"

#include <algorithm>
#include <cmath>

#include "assets/loudness.h"
#include "assets/synth.h"

namespace wumbly {

namespace {

constexpr double kTau = 6.283185307179586;

double waveAt(Wave w, double phase) {
  switch (w) {
    case Wave::Sine:
      return std::sin(phase);
    case Wave::Triangle: {
      const double t = std::fmod(phase / kTau, 1.0);
      return t < 0.5 ? 4 * t - 1 : 3 - 4 * t;
    }
    case Wave::Warm:  // a soft, round voice for gentle sounds
      return std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase);
    case Wave::Brass: {  // a band-limited saw-like stack: bright but never buzzing
      // The seven terms together peak near 1.65, and the 0.6 below brings that to about 1.
      double v = 0;
      for (int n = 1; n <= 7; ++n) v += std::sin(n * phase) / n;
      return v * 0.6;
    }
  }
  return 0;
}

double envelope(const Tone& t, double time, double release) {
  double e = t.attack > 0 ? std::min(1.0, time / t.attack) : 1.0;
  if (t.decay > 0) e *= std::exp(-time / t.decay);
  const double left = t.length - time;
  if (left < release) e *= left / release;
  return e;
}

}  // namespace

Mix::Mix(double seconds) : s_(size_t(std::max(0.0, seconds) * kSynthSampleRate), 0.f) {}

void Mix::add(const Tone& t) {
  const size_t begin = size_t(t.start * kSynthSampleRate);
  const size_t count = size_t(t.length * kSynthSampleRate);
  // The release is at most a third of the tone: 0.02 s for a 0.2 s tone, 0.01 s for one of 0.03 s.
  const double release = std::min(0.02, t.length / 3);
  double phase = 0;
  for (size_t i = 0; i < count && begin + i < s_.size(); ++i) {
    const double time = double(i) / kSynthSampleRate;
    double f = t.f1 > 0 ? t.f0 * std::pow(t.f1 / t.f0, time / t.length) : t.f0;
    if (t.vibrato > 0) f *= std::pow(2.0, t.vibrato / 12 * std::sin(kTau * 5.5 * time));
    // Phase is summed from each sample's own frequency, so a glide or vibrato bends the wave
    // without a jump.
    phase += kTau * f / kSynthSampleRate;
    const double overtones = t.overtones * (0.5 * std::sin(2 * phase) + 0.25 * std::sin(3 * phase));
    s_[begin + i] += float(t.amp * envelope(t, time, release) * (waveAt(t.wave, phase) + overtones));
  }
}

void Mix::bell(double start, double freq, double amp, double ring) {
  // After four time constants the fundamental is down to e^-4, about 2%; the upper two stop after
  // five of theirs, at under 1%.
  add({start, ring * 4, freq, 0, amp, Wave::Sine, 0.002, ring, 0});
  add({start, ring * 2, freq * 2.76, 0, amp * 0.35, Wave::Sine, 0.002, ring * 0.4, 0});
  add({start, ring, freq * 5.40, 0, amp * 0.15, Wave::Sine, 0.001, ring * 0.2, 0});
}

void Mix::noise(double start, double length, double f0, double f1, double amp, double q) {
  const size_t begin = size_t(start * kSynthSampleRate);
  const size_t count = size_t(length * kSynthSampleRate);
  double low = 0, band = 0;
  for (size_t i = 0; i < count && begin + i < s_.size(); ++i) {
    const double time = double(i) / kSynthSampleRate;
    // This filter turns unstable (and the clip into noise or NaN) far above a
    // sixth of the sample rate, which high piano notes would otherwise reach.
    const double f = std::min(f0 * std::pow(f1 / f0, time / length), kSynthSampleRate * 0.12);
    const double k = 2 * std::sin(kTau / 2 * f / kSynthSampleRate);
    const double in = noise_.next();
    // Chamberlin state-variable filter.
    low += k * band;
    const double high = in - low - band / q;
    band += k * high;
    const double shape = std::sin(kTau / 2 * time / length);  // swell in and out
    s_[begin + i] += float(amp * band * shape * shape);
  }
}

SoundClip Mix::finish(const std::string& name, double fadeOut) {
  auto clip = std::make_shared<ClipData>();
  clip->name = name;
  clip->sampleRate = kSynthSampleRate;
  clip->samples = std::move(s_);
  finishSamples(clip->samples, clip->sampleRate, 0.003, fadeOut, kClipLoudness);
  return clip;
}

}  // namespace wumbly
