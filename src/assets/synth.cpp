/*
 * Builds the app's effect clips from code: each maker function lays tones, noise or bells into a
 * Mix and has it finished into a SoundClip under the requested name. One table pairs clip names
 * with makers, and both the name list and the lookup read it, so a new effect needs only a maker
 * and a table entry. Pitches come from MIDI numbers turned into hertz. The sample helpers at the
 * end work on plain buffers.
 */
#include "assets/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "assets/loudness.h"
#include "assets/synth_mix.h"

namespace wumbly {

namespace {

double note(int midi) {
  return midiFrequency(midi);
}

// Pitches used below, by MIDI number.
constexpr int C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, C5 = 72, E5 = 76, G5 = 79, C6 = 84,
              E6 = 88, G6 = 91;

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
  // Halving a frequency drops it an octave: A4 becomes 220 Hz and sags to about 207 Hz.
  m.add({0, 0.20, note(A4) / 2, note(A4) / 2 * 0.94, 1.0, Wave::Warm, 0.01, 0.12, 0});
  m.add({0.20, 0.28, note(F4) / 2, note(F4) / 2 * 0.92, 1.0, Wave::Warm, 0.01, 0.14, 0});
  return m.finish(name, 0.04);
}

SoundClip complete(const std::string& name) {
  Mix m(1.10);
  const int steps[] = {C5, E5, G5, C6, E6};
  // Starts are 0.08 s apart, from 0 to 0.32 s; the last note gets the larger values so the run
  // ends on it.
  for (int i = 0; i < 5; ++i) m.bell(i * 0.08, note(steps[i]), i == 4 ? 1.0 : 0.8, i == 4 ? 0.22 : 0.1);
  return m.finish(name, 0.08);
}

SoundClip win(const std::string& name) {
  // Ta-ta-ta-taaa, on a brassy voice with a bell sparkle over the last chord.
  Mix m(2.0);
  const int lead[] = {G4, C5, E5};
  for (int i = 0; i < 3; ++i) m.add({i * 0.14, 0.13, note(lead[i]), 0, 0.8, Wave::Brass, 0.015, 0, 0});
  // 0.42 is 3 * 0.14, so the chord lands on the beat after the three lead notes.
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

using Maker = std::function<SoundClip(const std::string&)>;

const std::vector<std::pair<std::string, Maker>>& recipes() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::vector<std::pair<std::string, Maker>> table = [] {
    std::vector<std::pair<std::string, Maker>> t = {
        {"sfx/touch", touch}, {"sfx/card_turn", cardTurn}, {"sfx/right", right},
        {"sfx/wrong", wrong}, {"sfx/complete", complete},  {"sfx/win", win},
        {"sfx/lose", lose},
    };
    return t;
  }();
  return table;
}

}  // namespace

// Twelve semitones double the frequency: MIDI 60 gives 440 * 2^(-9/12), about 261.6 Hz.
double midiFrequency(int midiNote) {
  return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

const std::vector<std::string>& synthClipNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (auto& [name, make] : recipes()) n.push_back(name);
    return n;
  }();
  return names;
}

// Synthesizes again on every call; nothing is cached here.
SoundClip synthClip(const std::string& name) {
  for (auto& [n, make] : recipes())
    if (n == name) return make(name);
  return nullptr;
}

void finishSamples(std::vector<float>& samples, int sampleRate, double fadeIn, double fadeOut, double lufs) {
  // Capped at the clip's length, so the loops below stay inside the buffer even when a fade is
  // longer than the clip.
  const size_t in = std::min(samples.size(), size_t(fadeIn * sampleRate));
  const size_t out = std::min(samples.size(), size_t(fadeOut * sampleRate));
  // With four fade samples the gains are 0, 0.25, 0.5 and 0.75. A zero-length fade skips the loop
  // and its division.
  for (size_t i = 0; i < in; ++i) samples[i] *= float(i) / float(in);
  for (size_t i = 0; i < out; ++i) samples[samples.size() - 1 - i] *= float(i) / float(out);
  // Comes after the fades because they change the energy being measured; a plain gain keeps the
  // zeroed ends at zero.
  setLoudness(samples, sampleRate, lufs);
}

// A peak of 0.5 gives about -6 dBFS; empty or silent input gives -infinity.
double peakDbfs(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak > 0 ? 20 * std::log10(double(peak)) : -HUGE_VAL;
}

}  // namespace wumbly
