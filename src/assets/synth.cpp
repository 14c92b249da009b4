#include "assets/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace wumbly {

namespace {

constexpr double kTau = 6.283185307179586;

enum class Wave { Sine, Triangle, Warm, Brass };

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
      double v = 0;
      for (int n = 1; n <= 7; ++n) v += std::sin(n * phase) / n;
      return v * 0.6;
    }
  }
  return 0;
}

struct Tone {
  double start = 0, length = 0.2;
  double f0 = 440, f1 = 0;  // f1 > 0: exponential glide from f0 to f1 over the length
  double amp = 1;
  Wave wave = Wave::Sine;
  double attack = 0.005;
  double decay = 0;    // time constant of the exponential decay; 0 holds the level
  double vibrato = 0;  // depth in semitones, at 5.5 Hz
};

// Scratch buffer a clip is mixed into before it is finished.
class Mix {
 public:
  explicit Mix(double seconds) : s_(size_t(seconds * kSynthSampleRate), 0.f) {}

  void add(const Tone& t) {
    const size_t begin = size_t(t.start * kSynthSampleRate);
    const size_t count = size_t(t.length * kSynthSampleRate);
    const double release = std::min(0.02, t.length / 3);
    double phase = 0;
    for (size_t i = 0; i < count && begin + i < s_.size(); ++i) {
      const double time = double(i) / kSynthSampleRate;
      double f = t.f1 > 0 ? t.f0 * std::pow(t.f1 / t.f0, time / t.length) : t.f0;
      if (t.vibrato > 0) f *= std::pow(2.0, t.vibrato / 12 * std::sin(kTau * 5.5 * time));
      phase += kTau * f / kSynthSampleRate;
      s_[begin + i] += float(t.amp * envelope(t, time, release) * waveAt(t.wave, phase));
    }
  }

  // A bell: a sine with two inharmonic partials that fade faster, as struck metal does.
  void bell(double start, double freq, double amp, double ring) {
    add({start, ring * 4, freq, 0, amp, Wave::Sine, 0.002, ring, 0});
    add({start, ring * 2, freq * 2.76, 0, amp * 0.35, Wave::Sine, 0.002, ring * 0.4, 0});
    add({start, ring, freq * 5.40, 0, amp * 0.15, Wave::Sine, 0.001, ring * 0.2, 0});
  }

  // Band-passed noise whose centre moves from `f0` to `f1` (a swish or a rattle).
  void noise(double start, double length, double f0, double f1, double amp, double q) {
    const size_t begin = size_t(start * kSynthSampleRate);
    const size_t count = size_t(length * kSynthSampleRate);
    double low = 0, band = 0;
    for (size_t i = 0; i < count && begin + i < s_.size(); ++i) {
      const double time = double(i) / kSynthSampleRate;
      // This filter turns unstable (and the clip into noise or NaN) far above a
      // sixth of the sample rate, which high piano notes would otherwise reach.
      const double f = std::min(f0 * std::pow(f1 / f0, time / length), kSynthSampleRate * 0.12);
      const double k = 2 * std::sin(kTau / 2 * f / kSynthSampleRate);
      const double in = nextNoise();
      // Chamberlin state-variable filter.
      low += k * band;
      const double high = in - low - band / q;
      band += k * high;
      const double shape = std::sin(kTau / 2 * time / length);  // swell in and out
      s_[begin + i] += float(amp * band * shape * shape);
    }
  }

  SoundClip finish(const std::string& name, double fadeOut = 0.01) {
    auto clip = std::make_shared<ClipData>();
    clip->name = name;
    clip->sampleRate = kSynthSampleRate;
    clip->samples = std::move(s_);
    finishSamples(clip->samples, clip->sampleRate, 0.003, fadeOut, kSynthPeakDbfs);
    return clip;
  }

 private:
  static double envelope(const Tone& t, double time, double release) {
    double e = t.attack > 0 ? std::min(1.0, time / t.attack) : 1.0;
    if (t.decay > 0) e *= std::exp(-time / t.decay);
    const double left = t.length - time;
    if (left < release) e *= left / release;
    return e;
  }

  double nextNoise() {
    // A fixed generator, so every build makes the same sounds.
    seed_ = seed_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return double(std::int64_t(seed_ >> 11) - (std::int64_t(1) << 52)) / double(std::int64_t(1) << 52);
  }

  std::vector<float> s_;
  std::uint64_t seed_ = 0x5eed;
};

double note(int midi) { return midiFrequency(midi); }

// Pitches used below, by MIDI number.
constexpr int C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71, C5 = 72, D5 = 74, E5 = 76,
              G5 = 79, C6 = 84, E6 = 88, G6 = 91;

SoundClip touch(const std::string& name) {
  // A short bubbly blip that rises: friendly, never sharp.
  Mix m(0.10);
  m.add({0, 0.10, 520, 1100, 1.0, Wave::Sine, 0.002, 0.03, 0});
  m.add({0, 0.06, 1040, 2200, 0.2, Wave::Sine, 0.001, 0.015, 0});
  return m.finish(name);
}

SoundClip cardTurn(const std::string& name) {
  // The air of a card flipping over, then the soft tap of it landing.
  Mix m(0.20);
  m.noise(0, 0.14, 1200, 4200, 1.0, 1.6);
  m.add({0.12, 0.07, 1500, 900, 0.35, Wave::Sine, 0.001, 0.015, 0});
  return m.finish(name);
}

SoundClip right(const std::string& name) {
  Mix m(0.70);
  m.bell(0, note(C6), 1.0, 0.12);
  m.bell(0.10, note(G6), 1.0, 0.16);
  return m.finish(name, 0.05);
}

SoundClip wrong(const std::string& name) {
  // Two low, round "boop"s stepping down: clearly "not this one", with nothing harsh in it.
  Mix m(0.50);
  m.add({0, 0.20, note(A4) / 2, note(A4) / 2 * 0.94, 1.0, Wave::Warm, 0.01, 0.12, 0});
  m.add({0.20, 0.28, note(F4) / 2, note(F4) / 2 * 0.92, 1.0, Wave::Warm, 0.01, 0.14, 0});
  return m.finish(name, 0.04);
}

SoundClip complete(const std::string& name) {
  Mix m(1.10);
  const int steps[] = {C5, E5, G5, C6, E6};
  for (int i = 0; i < 5; ++i) m.bell(i * 0.08, note(steps[i]), i == 4 ? 1.0 : 0.8, i == 4 ? 0.22 : 0.1);
  return m.finish(name, 0.08);
}

SoundClip win(const std::string& name) {
  // Ta-ta-ta-taaa, on a brassy voice with a bell sparkle over the last chord.
  Mix m(2.0);
  const int lead[] = {G4, C5, E5};
  for (int i = 0; i < 3; ++i) m.add({i * 0.14, 0.13, note(lead[i]), 0, 0.8, Wave::Brass, 0.015, 0, 0});
  for (int chord : {C5, E5, G5}) m.add({0.42, 1.3, note(chord), 0, 0.45, Wave::Brass, 0.03, 0.9, 0.15});
  m.add({0.42, 1.3, note(C6), 0, 0.6, Wave::Brass, 0.03, 0.9, 0.2});
  for (int i = 0; i < 4; ++i) m.bell(0.5 + i * 0.09, note(i % 2 ? G6 : E6), 0.3, 0.12);
  return m.finish(name, 0.3);
}

SoundClip lose(const std::string& name) {
  // A soft "aww" stepping gently down: consoling, not a game-over buzzer.
  Mix m(1.40);
  m.add({0, 0.30, note(G4), 0, 0.8, Wave::Warm, 0.03, 0.4, 0});
  m.add({0.30, 0.30, note(E4), 0, 0.8, Wave::Warm, 0.03, 0.4, 0});
  m.add({0.60, 0.80, note(D4), note(C4), 0.8, Wave::Warm, 0.04, 0.5, 0.25});
  return m.finish(name, 0.2);
}

// Toy sounds for the piano's second mode.
SoundClip boing(const std::string& name) {
  Mix m(0.6);
  m.add({0, 0.6, 140, 0, 1.0, Wave::Sine, 0.003, 0.25, 1.5});
  m.add({0, 0.6, 280, 0, 0.3, Wave::Triangle, 0.003, 0.15, 1.5});
  return m.finish(name, 0.05);
}

SoundClip pop(const std::string& name) {
  Mix m(0.12);
  m.add({0, 0.12, 900, 300, 1.0, Wave::Sine, 0.001, 0.03, 0});
  m.noise(0, 0.03, 2000, 1000, 0.4, 1.0);
  return m.finish(name);
}

SoundClip whistle(const std::string& name, double from, double to) {
  Mix m(0.5);
  m.add({0, 0.5, from, to, 1.0, Wave::Sine, 0.02, 0, 0.2});
  m.noise(0, 0.5, from, to, 0.05, 8);
  return m.finish(name, 0.05);
}

SoundClip drum(const std::string& name) {
  Mix m(0.45);
  m.add({0, 0.45, 160, 55, 1.0, Wave::Sine, 0.001, 0.12, 0});
  m.noise(0, 0.05, 3000, 1500, 0.3, 0.8);
  return m.finish(name, 0.05);
}

SoundClip cuckoo(const std::string& name) {
  Mix m(0.7);
  m.add({0, 0.22, note(E5), 0, 1.0, Wave::Warm, 0.01, 0.2, 0});
  m.add({0.28, 0.40, note(C5), 0, 1.0, Wave::Warm, 0.01, 0.25, 0});
  return m.finish(name, 0.05);
}

SoundClip bubbles(const std::string& name) {
  Mix m(0.7);
  const double at[] = {0, 0.11, 0.19, 0.33, 0.45};
  const double f[] = {500, 700, 600, 850, 750};
  for (int i = 0; i < 5; ++i) m.add({at[i], 0.09, f[i], f[i] * 2, 0.8, Wave::Sine, 0.002, 0.03, 0});
  return m.finish(name, 0.05);
}

SoundClip toot(const std::string& name) {
  Mix m(0.75);
  m.add({0, 0.25, note(G4), 0, 1.0, Wave::Brass, 0.02, 0, 0});
  m.add({0.32, 0.4, note(G4), 0, 1.0, Wave::Brass, 0.02, 0, 0.1});
  return m.finish(name, 0.05);
}

const char* const kNoteNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

using Maker = std::function<SoundClip(const std::string&)>;

const std::vector<std::pair<std::string, Maker>>& recipes() {
  static const std::vector<std::pair<std::string, Maker>> table = [] {
    std::vector<std::pair<std::string, Maker>> t = {
        {"sfx/touch", touch},       {"sfx/card_turn", cardTurn}, {"sfx/right", right}, {"sfx/wrong", wrong},
        {"sfx/complete", complete}, {"sfx/win", win},            {"sfx/lose", lose},
    };
    const int scale[] = {C4, D4, E4, F4, G4, A4, B4, C5, D5};
    for (int k = 0; k < 9; ++k)
      t.push_back({"piano/1/" + std::to_string(k + 1),
                   [f = note(scale[k])](const std::string& n) { return pianoNote(f, n); }});
    const Maker toys[] = {boing,
                          pop,
                          [](const std::string& n) { return whistle(n, 600, 1800); },
                          [](const std::string& n) { return whistle(n, 1800, 500); },
                          drum,
                          [](const std::string& n) {
                            Mix m(1.0);
                            m.bell(0, note(G5), 1.0, 0.25);
                            return m.finish(n, 0.1);
                          },
                          cuckoo,
                          bubbles,
                          toot};
    for (int k = 0; k < 9; ++k) t.push_back({"piano/2/" + std::to_string(k + 1), toys[k]});
    for (int midi = C4; midi <= C6; ++midi)
      t.push_back({"piano/note/" + std::string(kNoteNames[midi % 12]) + std::to_string(midi / 12 - 1),
                   [f = note(midi)](const std::string& n) { return pianoNote(f, n); }});
    return t;
  }();
  return table;
}

}  // namespace

double midiFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

SoundClip pianoNote(double frequencyHz, const std::string& name) {
  if (!(frequencyHz > 0)) frequencyHz = 440;
  const double length = 1.6;
  Mix m(length);
  // Higher notes die away sooner, as short strings do.
  const double sustain = 0.9 * std::pow(261.6 / frequencyHz, 0.35);
  for (int n = 1; n <= 10; ++n) {
    // A touch of string stiffness bends the upper partials slightly sharp.
    const double f = frequencyHz * n * std::sqrt(1 + 0.0004 * n * n);
    if (f > kSynthSampleRate * 0.45) break;
    const double amp = std::pow(double(n), -1.1) * (n == 2 ? 1.3 : 1.0);
    m.add({0, length, f, 0, amp, Wave::Sine, 0.004, sustain / (1 + 0.45 * (n - 1)), 0});
  }
  m.noise(0, 0.02, frequencyHz * 4, frequencyHz * 2, 0.15, 1.0);  // the felt hitting the string
  return m.finish(name, 0.08);
}

const std::vector<std::string>& synthClipNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (auto& [name, make] : recipes()) n.push_back(name);
    return n;
  }();
  return names;
}

SoundClip synthClip(const std::string& name) {
  for (auto& [n, make] : recipes())
    if (n == name) return make(name);
  return nullptr;
}

void finishSamples(std::vector<float>& samples, int sampleRate, double fadeIn, double fadeOut, double dbfs) {
  const size_t in = std::min(samples.size(), size_t(fadeIn * sampleRate));
  const size_t out = std::min(samples.size(), size_t(fadeOut * sampleRate));
  for (size_t i = 0; i < in; ++i) samples[i] *= float(i) / float(in);
  for (size_t i = 0; i < out; ++i) samples[samples.size() - 1 - i] *= float(i) / float(out);
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  if (peak <= 0) return;
  const float gain = float(std::pow(10.0, dbfs / 20)) / peak;
  for (float& s : samples) s *= gain;
}

double peakDbfs(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak > 0 ? 20 * std::log10(double(peak)) : -HUGE_VAL;
}

}  // namespace wumbly
