// The piano's notes and sounds: baked from the soundfont where the build
// baked them, synthesized otherwise; either way long enough, at the shared
// loudness, without clicks, and each key at its own pitch.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "assets/synth.h"
#include "assets/wav_reader.h"
#include "games/piano/piano_assets.h"
#include "games/piano/piano_synth.h"
#include "platform/scratch_dir.h"
#include "round/shared_assets.h"

namespace wumbly {
namespace {

void expectClean(const SoundClip& c, const std::string& name) {
  ASSERT_NE(c, nullptr) << name;
  EXPECT_GE(c->seconds(), 0.3) << name;
  EXPECT_LE(c->seconds(), 3.0) << name;
  const double peak = peakDbfs(c->samples);
  EXPECT_GE(peak, -20.0) << name;
  EXPECT_LE(peak, -1.0) << name;
  EXPECT_LT(std::abs(c->samples.front()), 0.01f) << name << " starts with a click";
  EXPECT_LT(std::abs(c->samples.back()), 0.01f) << name << " ends with a click";
}

// Power of one frequency over a window of the clip's body.
double power(const ClipData& c, double hz) {
  double re = 0, im = 0;
  for (size_t i = 2000; i < 2000 + 8192 && i < c.samples.size(); ++i) {
    re += c.samples[i] * std::cos(6.283185307 * hz * double(i) / c.sampleRate);
    im += c.samples[i] * std::sin(6.283185307 * hz * double(i) / c.sampleRate);
  }
  return re * re + im * im;
}

void expectPitch(const ClipData& c, int midi) {
  const double f = midiFrequency(midi);
  EXPECT_GT(power(c, f), power(c, f * std::pow(2.0, 1 / 12.0))) << c.name;
  EXPECT_GT(power(c, f), power(c, f * std::pow(2.0, -1 / 12.0))) << c.name;
}

TEST(PianoClipsTest, EveryClipThePianoPlaysIsThereAndClean) {
  AssetRegistry& assets = testing::SharedAssets::registry();
  const std::vector<std::string> names = pianoClipNames();
  EXPECT_EQ(names.size(), pianoKeys().size() + 18);
  for (const std::string& name : names) {
    const SoundClip c = assets.clip(name);
    expectClean(c, name);
#ifdef WUMBLY_NOTES_BAKED
    // This build baked them: what plays is the soundfont's, not the stand-in.
    std::string why;
    const std::optional<ClipData> baked = readWavFile(assets.resourceDir() / (name + ".wav"), name, &why);
    ASSERT_TRUE(baked) << name << ": " << why;
    EXPECT_EQ(c->samples, baked->samples) << name;
#endif
  }
  for (std::size_t k = 0; k < pianoKeys().size(); ++k)
    expectPitch(*assets.clip(std::string("piano/note/") + pianoKeys()[k].note), pianoKeys()[k].midi);
}

// Three fingers landing in one frame start three notes on the same sample;
// their sum must stay below full scale, or the mixer clips the chord.
TEST(PianoClipsTest, AChordOfThreeKeysStruckTogetherDoesNotClip) {
  for (bool baked : {true, false}) {
    std::vector<float> sum;
    for (const char* n : {"C4", "E4", "G4"}) {
      const std::string name = std::string("piano/note/") + n;
      const SoundClip c = baked ? testing::SharedAssets::registry().clip(name) : pianoSynthClip(name);
      ASSERT_NE(c, nullptr) << name;
      sum.resize(std::max(sum.size(), c->samples.size()));
      for (std::size_t i = 0; i < c->samples.size(); ++i) sum[i] += c->samples[i];
    }
    EXPECT_LT(peakDbfs(sum), -0.1) << (baked ? "as played" : "synthesized");
  }
}

TEST(PianoClipsTest, TheSynthesizedStandInsCoverEveryClipCleanly) {
  for (const std::string& name : pianoClipNames()) expectClean(pianoSynthClip(name), name);
  for (const PianoKey& k : pianoKeys())
    expectPitch(*pianoSynthClip(std::string("piano/note/") + k.note), k.midi);
  EXPECT_NE(pianoSynthClip("piano/note/C#4"), nullptr);
  EXPECT_NE(pianoSynthClip("piano/note/C6"), nullptr);
  for (const char* unknown :
       {"piano/3/1", "piano/1/10", "piano/1/0", "piano/note/H4", "piano/note/C7", "sfx/touch"})
    EXPECT_EQ(pianoSynthClip(unknown), nullptr) << unknown;
}

TEST(PianoClipsTest, ASynthesizedNoteStaysCleanAcrossTheKeyboard) {
  for (double hz : {27.5, 110.0, 261.63, 440.0, 1760.0, 4186.0, 12000.0}) {
    const SoundClip c = pianoNote(hz, "note");
    expectClean(c, std::to_string(hz) + " Hz");
  }
  for (int midi : {48, 60, 69, 84}) expectPitch(*pianoNote(midiFrequency(midi), "note"), midi);
}

TEST(PianoClipsTest, ADamagedBakedFileFallsBackToTheStandIn) {
  testing::ScratchDir scratch;
  const std::filesystem::path dir = scratch.path();
  std::filesystem::create_directories(dir / "piano" / "note");
  { std::ofstream(dir / "piano" / "note" / "C4.wav") << "not a wave file"; }
  AssetRegistry assets(dir, nullptr, nullptr);
  addPianoAssets(assets);
  const SoundClip c = assets.clip("piano/note/C4");
  expectClean(c, "piano/note/C4");
  EXPECT_EQ(c->samples, pianoSynthClip("piano/note/C4")->samples);
}

}  // namespace
}  // namespace wumbly
