// Every clip the app plays, synthesized or baked: long enough to hear, short
// enough not to drag, at the loudness of the others and never clipped, and
// starting and ending at silence so nothing clicks.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/asset_registry.h"
#include "assets/loudness.h"
#include "assets/spoken_clips.h"
#include "assets/synth.h"
#include "assets/wav_reader.h"

namespace wumbly {
namespace {

// The null check returns from this helper, so a missing clip fails by name and the caller's loop
// goes on to the next one.
void expectLevels(const SoundClip& c, const std::string& name) {
  ASSERT_NE(c, nullptr) << name;
  EXPECT_GE(c->seconds(), 0.05) << name;
  EXPECT_LE(c->seconds(), 3.0) << name;
  // The fault comes back as text, empty when there is none, so a failure prints what is wrong.
  EXPECT_EQ(clipLevelFault(c->samples, c->sampleRate, kClipLoudness), "") << name;
}

TEST(ClipLevelsTest, EveryClipOfTheRegistryIsWithinLengthAndPeak) {
  std::vector<std::string> lines;
  Log log;
  log.setSink([&](const std::string& l) { lines.push_back(l); });
  AssetRegistry registry(WUMBLY_RESOURCE_DIR, nullptr, &log);
  const std::vector<std::string> names = registry.clipNames();
  // The synthesized effects and every baked word.
  EXPECT_EQ(names.size(), synthClipNames().size() + spokenClipNames().size());
  for (const std::string& name : names) expectLevels(registry.clip(name), name);
  EXPECT_TRUE(lines.empty()) << lines.front();
}

// Twelve notes up doubles the frequency, so 81 gives 880. Note 60 lies nine below 69: 440 *
// 2^(-9/12) is about 261.626.
TEST(ClipLevelsTest, MidiNotesAreEqualTemperedFromA440) {
  EXPECT_DOUBLE_EQ(midiFrequency(69), 440.0);
  EXPECT_DOUBLE_EQ(midiFrequency(81), 880.0);
  EXPECT_NEAR(midiFrequency(60), 261.626, 0.001);
}

TEST(WavReaderTest, RefusesWhatItCannotPlay) {
  // The size written in the header and the bytes that follow are separate arguments, so a case can
  // claim 4000 bytes and supply 400.
  const auto wav = [](std::uint16_t format, std::uint16_t channels, std::uint16_t bits,
                      std::uint32_t dataSize, size_t dataBytes) {
    std::vector<std::uint8_t> b;
    b.reserve(44 + dataBytes);
    const auto text = [&](const char* s) {
      for (int k = 0; k < 4; ++k) b.push_back(std::uint8_t(s[k]));
    };
    const auto u32 = [&](std::uint32_t v) {
      // Lowest byte first, as RIFF stores numbers: 436 is 0x1B4 and goes out as B4 01 00 00.
      for (int k = 0; k < 4; ++k) b.push_back(std::uint8_t(v >> (8 * k)));
    };
    const auto u16 = [&](std::uint16_t v) {
      b.push_back(std::uint8_t(v));
      b.push_back(std::uint8_t(v >> 8));
    };
    text("RIFF");
    // Counts what follows this field: the 44 header bytes less the first 8, plus the data.
    u32(36 + dataSize);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(format);
    u16(channels);
    u32(22050);
    // Bytes per second: 22050 * 2 * 16 / 8 = 88200 for 16-bit stereo, and the next field is 4
    // bytes per frame.
    u32(22050 * channels * bits / 8);
    u16(std::uint16_t(channels * bits / 8));
    u16(bits);
    text("data");
    u32(dataSize);
    for (size_t k = 0; k < dataBytes; ++k) b.push_back(0x10);
    return b;
  };
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    bool ok;
  } cases[] = {
      {"mono 16-bit", wav(1, 1, 16, 400, 400), true},
      {"stereo mixes down", wav(1, 2, 16, 400, 400), true},
      {"float samples", wav(3, 1, 32, 400, 400), false},
      {"8-bit", wav(1, 1, 8, 400, 400), false},
      {"data past the end", wav(1, 1, 16, 4000, 400), false},
      {"no samples", wav(1, 1, 16, 0, 0), false},
      {"not a wave", std::vector<std::uint8_t>(64, 'x'), false},
      {"empty", {}, false},
  };
  for (const auto& c : cases) {
    std::string why;
    const std::optional<ClipData> clip = readWav(c.bytes, "x", &why);
    EXPECT_EQ(clip.has_value(), c.ok) << c.what << ": " << why;
    // A refusal must give a reason and a success must leave why untouched; it is declared inside
    // the loop so no earlier reason carries over.
    EXPECT_EQ(why.empty(), c.ok) << c.what;
  }
  const std::optional<ClipData> stereo = readWav(wav(1, 2, 16, 400, 400), "x");
  ASSERT_TRUE(stereo);
  // 400 bytes at 4 per stereo frame are 100 frames, each mixed to one sample.
  EXPECT_EQ(stereo->samples.size(), 100u);
  EXPECT_EQ(stereo->sampleRate, 22050);
}

}  // namespace
}  // namespace wumbly
