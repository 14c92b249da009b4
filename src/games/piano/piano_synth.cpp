/*
 * Builds the piano's notes and effects in memory as mixes of tones, noise bursts and bells.
 * pianoSynthClip takes a clip name and either finds the key's pitch and calls pianoNote, or finds
 * a mode and number and runs the maker that soundMaker hands back. Each maker lays its parts on a
 * Mix whose length is fixed up front, then has finish turn it into a named clip. Nothing is kept
 * between calls, so asking twice synthesizes twice.
 */
#include "games/piano/piano_synth.h"

#include <cmath>
#include <functional>

#include "assets/loudness.h"
#include "assets/synth.h"
#include "assets/synth_mix.h"

namespace wumbly {

namespace {

double note(int midi) {
  return midiFrequency(midi);
}

// Mode 1: the instruments' tunes of the baked set, on the nearest voices we have.
SoundClip trumpet(const std::string& name) {
  Mix m(1.3);
  const int tune[] = {67, 72, 76};
  for (int i = 0; i < 3; ++i) m.add({i * 0.16, 0.14, note(tune[i]), 0, 0.8, Wave::Brass, 0.015, 0, 0});
  m.add({0.48, 0.7, note(79), 0, 0.9, Wave::Brass, 0.02, 0, 0.12});
  return m.finish(name, 0.08);
}

SoundClip violin(const std::string& name) {
  Mix m(1.8);
  const int tune[] = {76, 79, 84};
  // The notes touch end to end and the last is held: it starts at 0.8 and lasts 0.9, ending at 1.7
  // inside the 1.8 second mix.
  for (int i = 0; i < 3; ++i)
    m.add({i * 0.4, i == 2 ? 0.9 : 0.4, note(tune[i]), 0, 0.8, Wave::Warm, 0.06, 0, 0.25});
  return m.finish(name, 0.1);
}

// Each note lasts three times ring, so with a small gap they overlap into a strum. Five notes with
// gap 0.03 and ring 0.35 get a mix of 5 * 0.03 + 1.05 = 1.2 seconds; the last starts at 0.12 and
// ends at 1.17, just inside it.
SoundClip plucked(const std::string& name, const std::vector<int>& notes, double gap, double ring) {
  Mix m(notes.size() * gap + ring * 3);
  for (std::size_t i = 0; i < notes.size(); ++i)
    m.add({double(i) * gap, ring * 3, note(notes[i]), 0, 0.6, Wave::Triangle, 0.002, ring, 0});
  return m.finish(name, 0.08);
}

SoundClip reed(const std::string& name, const std::vector<int>& notes, double gap, Wave wave,
               double vibrato) {
  Mix m(notes.size() * gap + 0.5);
  for (std::size_t i = 0; i < notes.size(); ++i) {
    // A note before the last stops at nine tenths of the gap, which keeps repeated pitches such as
    // 64, 64 apart. The last one runs 0.4 past its gap, and the 0.5 added to the mix's length
    // leaves room for that.
    const bool last = i + 1 == notes.size();
    m.add({double(i) * gap, last ? gap + 0.4 : gap * 0.9, note(notes[i]), 0, 0.8, wave, 0.02, 0, vibrato});
  }
  return m.finish(name, 0.08);
}

SoundClip choir(const std::string& name) {
  Mix m(1.4);
  for (int n : {60, 64, 67}) m.add({0, 1.4, note(n), 0, 0.5, Wave::Warm, 0.15, 0, 0.2});
  return m.finish(name, 0.2);
}

SoundClip bells(const std::string& name) {
  Mix m(2.0);
  m.bell(0, note(72), 1.0, 0.35);
  m.bell(0.6, note(67), 1.0, 0.35);
  return m.finish(name, 0.2);
}

// Mode 2: drums and percussion.
SoundClip drums(const std::string& name) {
  Mix m(1.3);
  for (double at : {0.0, 0.5, 0.65}) m.add({at, 0.3, 160, 55, 1.0, Wave::Sine, 0.001, 0.1, 0});
  for (double at : {0.25, 0.8}) m.noise(at, 0.15, 3000, 1500, 1.2, 0.8);
  m.noise(1.05, 0.25, 6000, 4000, 0.6, 0.7);
  return m.finish(name, 0.05);
}

SoundClip congas(const std::string& name) {
  Mix m(0.9);
  const double at[] = {0, 0.18, 0.36, 0.54};
  const double f[] = {220, 180, 220, 160};
  for (int i = 0; i < 4; ++i) m.add({at[i], 0.3, f[i], f[i] * 0.85, 1.0, Wave::Sine, 0.001, 0.07, 0});
  return m.finish(name, 0.05);
}

SoundClip shaker(const std::string& name, int shakes, double gap, double length, double f) {
  Mix m(shakes * gap + length);
  for (int i = 0; i < shakes; ++i) m.noise(i * gap, length, f, f * 1.3, i % 2 ? 0.7 : 1.0, 1.2);
  return m.finish(name, 0.03);
}

// Each knock is two tones, the second at 1.5 times the pitch, weaker and faster to fade: 560
// brings 840 with it.
SoundClip knocks(const std::string& name, const std::vector<double>& freqs, double gap, double decay) {
  Mix m(freqs.size() * gap + decay * 6);
  for (std::size_t i = 0; i < freqs.size(); ++i) {
    m.add({double(i) * gap, decay * 6, freqs[i], 0, 1.0, Wave::Sine, 0.001, decay, 0});
    m.add({double(i) * gap, decay * 4, freqs[i] * 1.5, 0, 0.4, Wave::Sine, 0.001, decay * 0.7, 0});
  }
  return m.finish(name, 0.04);
}

SoundClip whistle(const std::string& name) {
  Mix m(1.0);
  m.add({0, 0.3, 2300, 0, 1.0, Wave::Sine, 0.01, 0, 0.6});
  m.add({0.4, 0.5, 2300, 0, 1.0, Wave::Sine, 0.01, 0, 0.6});
  return m.finish(name, 0.05);
}

// The stand-in's partials are pure sines that line up far more often than a
// real piano's, so three keys struck together would pass full scale at the
// keys' loudness: their peak is held low enough for such a chord instead,
// which leaves them a little quieter than the baked keys.
constexpr double kStandInKeyCeiling = -10.5;

const char* const kNoteNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

using Maker = std::function<SoundClip(const std::string&)>;

// Gives back an empty maker for a mode or number outside the table. Calling an empty std::function
// throws, so a caller must stay within modes 1..2 and numbers 1..9, as the loops in pianoSynthClip
// do, or test the result first.
Maker soundMaker(int mode, int k) {
  if (mode == 1) {
    switch (k) {
      case 1:
        return trumpet;
      case 2:
        return violin;
      case 3:
        return [](const std::string& n) { return plucked(n, {48, 52, 55, 60, 64}, 0.03, 0.35); };
      case 4:
        return [](const std::string& n) { return reed(n, {62, 65, 67, 70}, 0.27, Wave::Brass, 0.1); };
      case 5:
        return [](const std::string& n) { return reed(n, {48, 64, 64, 72}, 0.35, Wave::Warm, 0); };
      case 6:
        return [](const std::string& n) { return plucked(n, {67, 71, 74, 79}, 0.12, 0.18); };
      case 7:
        return [](const std::string& n) { return reed(n, {79, 81, 84}, 0.3, Wave::Sine, 0.2); };
      case 8:
        return choir;
      case 9:
        return bells;
      default:
        return nullptr;
    }
  }
  if (mode == 2) {
    switch (k) {
      case 1:
        return drums;
      case 2:
        return congas;
      case 3:
        return [](const std::string& n) { return shaker(n, 5, 0.14, 0.08, 6000); };
      case 4:
        return [](const std::string& n) { return shaker(n, 3, 0.25, 0.06, 1500); };
      case 5:
        return [](const std::string& n) {
          Mix m(1.5);
          m.bell(0, 3520, 1.0, 0.35);
          return m.finish(n, 0.1);
        };
      case 6:
        return [](const std::string& n) { return knocks(n, {1100, 900, 1100}, 0.2, 0.02); };
      case 7:
        return [](const std::string& n) { return shaker(n, 1, 0, 1.4, 5000); };
      case 8:
        return [](const std::string& n) { return knocks(n, {560, 560}, 0.3, 0.08); };
      case 9:
        return whistle;
      default:
        return nullptr;
    }
  }
  return nullptr;
}

}  // namespace

SoundClip pianoNote(double frequencyHz, const std::string& name) {
  // Written as a negated test so that NaN falls back to 440 along with zero and negative values.
  if (!(frequencyHz > 0)) frequencyHz = 440;
  const double length = 1.6;
  Mix m(length);
  // Higher notes die away sooner, as short strings do.
  const double sustain = 0.9 * std::pow(261.6 / frequencyHz, 0.35);
  for (int n = 1; n <= 10; ++n) {
    // A touch of string stiffness bends the upper partials slightly sharp.
    const double f = frequencyHz * n * std::sqrt(1 + 0.0004 * n * n);
    // The partials rise with n, so the first one past the limit can end the loop. The limit lies
    // below half the sample rate, beyond which a tone would alias to a false pitch.
    if (f > kSynthSampleRate * 0.45) break;
    const double amp = std::pow(double(n), -1.1) * (n == 2 ? 1.3 : 1.0);
    // Upper partials fade sooner: the tenth gets sustain / 5.05, so the note grows duller as it
    // rings.
    m.add({0, length, f, 0, amp, Wave::Sine, 0.004, sustain / (1 + 0.45 * (n - 1)), 0});
  }
  m.noise(0, 0.02, frequencyHz * 4, frequencyHz * 2, 0.15, 1.0);  // the felt hitting the string
  return m.finish(name, 0.08);
}

SoundClip pianoSynthClip(const std::string& name) {
  const std::string notePrefix = "piano/note/";
  if (name.rfind(notePrefix, 0) == 0) {
    // Names are rebuilt key by key and compared whole: 60 is C4 (60 / 12 - 1 = 4), 61 is C#4 and
    // 84 is C6. A flat such as Db4 matches nothing.
    for (int midi = 60; midi <= 84; ++midi)
      if (name == notePrefix + kNoteNames[midi % 12] + std::to_string(midi / 12 - 1)) {
        // Setting the loudness rewrites the samples, so it works on a copy of the note.
        auto key = std::make_shared<ClipData>(*pianoNote(note(midi), name));
        setLoudness(key->samples, key->sampleRate, kPianoKeyLoudness, kStandInKeyCeiling);
        return key;
      }
    return nullptr;
  }
  for (int mode = 1; mode <= 2; ++mode)
    for (int k = 1; k <= 9; ++k)
      if (name == "piano/" + std::to_string(mode) + "/" + std::to_string(k)) return soundMaker(mode, k)(name);
  return nullptr;
}

}  // namespace wumbly
