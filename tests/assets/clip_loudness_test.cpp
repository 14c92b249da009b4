// Every clip at one loudness: each baked clip of the build's resources, and
// each clip the app can make in code, measured by libebur128 (an outside
// measure, so a fault in the app's own one cannot pass unseen) within its
// group's window; the piano's keys close under its sound buttons; and the
// app's own measure agreeing with libebur128.
#include <ebur128.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <random>

#include "app/scene_list.h"
#include "assets/asset_registry.h"
#include "assets/loudness.h"
#include "assets/wav_reader.h"
#include "games/piano/piano_assets.h"
#include "games/piano/piano_synth.h"

namespace wumbly {
namespace {

constexpr int kRate = 44100;

// Integrated loudness by libebur128, a short clip followed by silence up to
// one 400 ms block as the app measures it.
double referenceLoudness(std::vector<float> samples, int rate) {
  samples.resize(std::max(samples.size(), std::size_t(rate * 0.4)), 0.f);
  ebur128_state* st = ebur128_init(1, unsigned(rate), EBUR128_MODE_I);
  ebur128_add_frames_float(st, samples.data(), samples.size());
  double lufs = -HUGE_VAL;
  ebur128_loudness_global(st, &lufs);
  ebur128_destroy(&st);
  return lufs;
}

std::vector<float> tone(double hz, double seconds, double amp, double decay = 0) {
  std::vector<float> s(std::size_t(seconds * kRate));
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    s[i] = float(amp * std::sin(6.283185307179586 * hz * t) * (decay > 0 ? std::exp(-t / decay) : 1));
  }
  return s;
}

TEST(ClipLoudnessTest, TheAppsMeasureAgreesWithLibebur128) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> u(-0.3f, 0.3f);
  std::vector<float> noise(std::size_t(0.25 * kRate)), gapped = tone(440, 2, 0.5);
  for (float& v : noise) v = u(rng);
  // A loud second, then a long quiet stretch the relative gate leaves out.
  for (std::size_t i = kRate; i < gapped.size(); ++i) gapped[i] *= 0.01f;
  const struct {
    const char* what;
    std::vector<float> samples;
    int rate;
  } cases[] = {
      {"1 kHz sine", tone(1000, 1, 0.1), kRate},
      {"60 Hz hum, below the low cut", tone(60, 1.5, 0.5), kRate},
      {"5 kHz whistle, on the head shelf", tone(5000, 0.8, 0.2), kRate},
      {"a decaying note", tone(262, 2.5, 0.8, 0.4), kRate},
      {"a short noise burst", noise, kRate},
      {"a 50 ms blip", tone(800, 0.05, 0.5), kRate},
      {"a gated quiet tail", gapped, kRate},
      {"at 22050 Hz", tone(1000, 1, 0.1), 22050},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(clipLoudness(c.samples, c.rate), referenceLoudness(c.samples, c.rate), 0.05) << c.what;
  // A full-scale 997 Hz sine is -3.01 LUFS by the standard's own definition.
  EXPECT_NEAR(clipLoudness(tone(997, 1, 1), kRate), -3.01, 0.02);
  EXPECT_EQ(clipLoudness(std::vector<float>(kRate, 0.f), kRate), -HUGE_VAL);
}

TEST(ClipLoudnessTest, SettingTheLoudnessStopsWhereThePeakReachesTheCeiling) {
  std::vector<float> soft = tone(500, 1, 0.01);
  EXPECT_NEAR(setLoudness(soft, kRate, -20), -20, 0.01);
  EXPECT_NEAR(clipLoudness(soft, kRate), -20, 0.01);
  // A click on a faint hum: raising the hum to -20 LUFS would clip the click.
  std::vector<float> spiky = tone(500, 1, 0.001);
  spiky[1000] = 0.5f;
  const double reached = setLoudness(spiky, kRate, -20);
  EXPECT_LT(reached, -20.5);
  EXPECT_NEAR(clipLoudness(spiky, kRate), reached, 0.01);
  EXPECT_NEAR(20 * std::log10(double(*std::max_element(spiky.begin(), spiky.end()))), kClipPeakCeiling, 0.01);
  EXPECT_NE(clipLevelFault(spiky, kRate, -20), "") << "too far below its loudness";
}

// The loudness a clip is baked to, by its path.
double targetOf(const std::string& name) {
  return name.rfind("piano/note/", 0) == 0 ? kPianoKeyLoudness : kClipLoudness;
}

std::string groupOf(const std::string& name) {
  for (const char* prefix : {"animals/call/", "piano/note/", "piano/1/", "piano/2/", "sfx/"})
    if (name.rfind(prefix, 0) == 0) return prefix;
  return name.rfind("numeros/", 0) == 0 || name.rfind("lang/", 0) == 0 || name.rfind("animals/", 0) == 0
             ? "words"
             : "games' effects";
}

void expectInWindow(const std::string& name, const ClipData& c, double target,
                    std::map<std::string, std::vector<double>>& groups) {
  const double lufs = referenceLoudness(c.samples, c.sampleRate);
  EXPECT_LE(std::abs(lufs - target), kLoudnessTolerance) << name << " is at " << lufs << " LUFS";
  float peak = 0;
  for (float v : c.samples) peak = std::max(peak, std::abs(v));
  const double peakDb = 20 * std::log10(double(peak));
  EXPECT_GE(peakDb, -20) << name;
  EXPECT_LE(peakDb, kClipPeakCeiling + 0.01) << name;
  groups[groupOf(name)].push_back(lufs);
}

TEST(ClipLoudnessTest, EveryBakedClipIsAtItsGroupsLoudness) {
  std::map<std::string, std::vector<double>> groups;
  const std::filesystem::path dir = WUMBLY_RESOURCE_DIR;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (entry.path().extension() != ".wav") continue;
    const std::string name = entry.path().lexically_relative(dir).replace_extension().generic_string();
    if (name.rfind("pictures/", 0) == 0) continue;
    std::string why;
    const std::optional<ClipData> clip = readWavFile(entry.path(), name, &why);
    ASSERT_TRUE(clip) << name << ": " << why;
    expectInWindow(name, *clip, targetOf(name), groups);
  }
  // Baked by every build (the words and notes need espeak-ng and fluidsynth).
  for (const char* group : {"animals/call/", "sfx/", "games' effects"})
    EXPECT_FALSE(groups[group].empty()) << "nothing baked in " << group;
  for (auto& [group, lufs] : groups) {
    std::sort(lufs.begin(), lufs.end());
    std::cout << group << ": " << lufs.size() << " clips, " << lufs.front() << " / " << lufs[lufs.size() / 2]
              << " / " << lufs.back() << " LUFS (min / median / max)\n";
  }
#ifdef WUMBLY_NOTES_BAKED
  // A key is not lost under the sound buttons a child taps next to it.
  std::vector<double> buttons = groups["piano/1/"];
  buttons.insert(buttons.end(), groups["piano/2/"].begin(), groups["piano/2/"].end());
  ASSERT_EQ(buttons.size(), 18u);
  ASSERT_EQ(groups["piano/note/"].size(), pianoKeys().size());
  const double loudestButton = *std::max_element(buttons.begin(), buttons.end());
  for (double key : groups["piano/note/"])
    EXPECT_GE(key, loudestButton - 3) << "a key too far below the buttons";
#endif
}

TEST(ClipLoudnessTest, EveryClipMadeInCodeIsAtTheSharedLoudness) {
  // Made afresh, as where the build baked none: effects, the games' sounds
  // and the piano's stand-in sounds for a build without its soundfont.
  AssetRegistry assets({}, nullptr, nullptr);
  registerGameAssets(assets);
  std::map<std::string, std::vector<double>> groups;
  const std::vector<std::string> made = assets.madeClipNames();
  EXPECT_GE(made.size(), 7u);
  for (const std::string& name : made) expectInWindow(name, *assets.makeClip(name), kClipLoudness, groups);
  for (int mode = 1; mode <= 2; ++mode)
    for (int k = 1; k <= kPianoSounds; ++k)
      expectInWindow(pianoSoundPath(mode, k), *pianoSynthClip(pianoSoundPath(mode, k)), kClipLoudness,
                     groups);
}

}  // namespace
}  // namespace wumbly
