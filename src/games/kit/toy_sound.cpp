/*
 * Mixes sine voices and filtered noise by adding them into one sample buffer, so sounds may
 * overlap in time. Its length is fixed at construction; what runs past it is cut. `finish` moves
 * the buffer into the clip, so it must be the last call on a mixer.
 */
#include "games/kit/toy_sound.h"

#include <algorithm>
#include <cmath>

#include "assets/synth.h"

namespace wumbly {

namespace {
constexpr double kTau = 6.283185307179586;
}

ToySound::ToySound(double seconds) : samples_(std::size_t(std::max(0.0, seconds) * kSynthSampleRate), 0.f) {}

void ToySound::voice(const Voice& v) {
  const std::size_t begin = std::size_t(v.start * kSynthSampleRate);
  const std::size_t count = std::size_t(v.length * kSynthSampleRate);
  // The fade-out takes 15 ms, or a third of a voice under 45 ms: 30 ms gives 10.
  const double release = std::min(0.015, v.length / 3);
  double phase = 0;
  for (std::size_t i = 0; i < count && begin + i < samples_.size(); ++i) {
    const double t = double(i) / kSynthSampleRate;
    // The glide is even in pitch: 400 to 100 Hz passes 200 Hz halfway.
    const double f = v.toHz > 0 ? v.fromHz * std::pow(v.toHz / v.fromHz, t / v.length) : v.fromHz;
    // Summing the phase keeps the wave continuous while the frequency changes.
    phase += kTau * f / kSynthSampleRate;
    double level = v.attack > 0 ? std::min(1.0, t / v.attack) : 1.0;
    if (v.decay > 0) level *= std::exp(-t / v.decay);
    if (v.length - t < release) level *= (v.length - t) / release;
    const double wave =
        std::sin(phase) + v.overtones * (0.5 * std::sin(2 * phase) + 0.25 * std::sin(3 * phase));
    samples_[begin + i] += float(v.amp * level * wave);
  }
}

void ToySound::swish(double start, double length, double fromHz, double toHz, double amp, double sharpness) {
  const std::size_t begin = std::size_t(start * kSynthSampleRate);
  const std::size_t count = std::size_t(length * kSynthSampleRate);
  double low = 0, band = 0;
  for (std::size_t i = 0; i < count && begin + i < samples_.size(); ++i) {
    const double t = double(i) / kSynthSampleRate;
    // The state-variable filter stays stable well below a sixth of the sample rate.
    const double f = std::min(fromHz * std::pow(toHz / fromHz, t / length), kSynthSampleRate * 0.12);
    const double k = 2 * std::sin(kTau / 2 * f / kSynthSampleRate);
    // Order matters: `low` takes the previous sample's `band`, and `high` the new `low`.
    low += k * band;
    const double high = noise() - low - band / sharpness;
    band += k * high;
    // Squared below, this is 0 at the start, 1 halfway and 0 at the end.
    const double swell = std::sin(kTau / 2 * t / length);
    samples_[begin + i] += float(amp * band * swell * swell);
  }
}

double ToySound::noise() {
  // A fixed generator, so every build makes the same sound.
  seed_ = seed_ * 6364136223846793005ULL + 1442695040888963407ULL;
  // The top 53 bits, centred on zero and divided by 2^52, lie from -1 up to but not including 1.
  return double(std::int64_t(seed_ >> 11) - (std::int64_t(1) << 52)) / double(std::int64_t(1) << 52);
}

SoundClip ToySound::finish(const std::string& name, double fadeOut) {
  auto clip = std::make_shared<ClipData>();
  clip->name = name;
  clip->sampleRate = kSynthSampleRate;
  clip->samples = std::move(samples_);
  finishSamples(clip->samples, clip->sampleRate, 0.003, fadeOut, kSynthPeakDbfs);
  return clip;
}

}  // namespace wumbly
