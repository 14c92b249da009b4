// The animals game's own pictures and clips: one picture per animal, none a
// recolouring of another; a spoken name in each language; a call exactly for
// the animals that make one, synthesized (not spoken), each short, loud
// enough and without a click.
#include "games/animals/animal_assets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "assets/asset_registry.h"
#include "assets/synth.h"
#include "assets/wav_reader.h"
#include "games/animals/animal_calls.h"
#include "games/animals/animal_table.h"
#include "games/animals/game8_animals.h"
#include "platform/sdl/ttf_text_rasterizer.h"

namespace wumbly {
namespace {

TEST(AnimalTableTest, FiftyOneDistinctAnimalsWithTheirNames) {
  ASSERT_EQ(animalTable().size(), size_t(kAnimalCount));
  std::set<std::string> ids;
  for (const auto& a : animalTable()) ids.insert(a.id);
  EXPECT_EQ(ids.size(), size_t(kAnimalCount));
  EXPECT_EQ(animalPictureName(0), "animals/zebra");
  EXPECT_EQ(animalClipName(3, 50), "animals/3/octopus");
  EXPECT_EQ(animalCallName(0), "animals/call/zebra");
  EXPECT_EQ(animalCallName(1), "") << "the turtle asks with its name";
  EXPECT_EQ(animalPictureName(51), "");
  EXPECT_EQ(animalClipName(0, 1), "");
  EXPECT_EQ(animalCallName(12), "") << "the fish has no call";
  // The name table: the same names in every row, unchanged by upper-casing.
  EXPECT_EQ(Game8_Animals::animalName(1, 0), "斑马");
  EXPECT_EQ(Game8_Animals::animalName(2, 20), "猫头鹰");
  EXPECT_EQ(Game8_Animals::animalName(3, 50), "章鱼");
  EXPECT_EQ(Game8_Animals::animalName(1, 30), "海豹") << "the seal, the animal (not 密封, sealed)";
  for (int i = 0; i < kAnimalCount; ++i) {
    EXPECT_EQ(Game8_Animals::animalName(1, i), Game8_Animals::animalName(2, i));
    EXPECT_EQ(Game8_Animals::animalName(1, i), Game8_Animals::animalName(3, i));
  }
}

TEST(AnimalClipsTest, CallsAreMissingForExactlyTheAnimalsThatHaveNone) {
  // Hedgehog, lemur, fish, butterfly, giraffe, crab and octopus have no call;
  // the turtle, the panda and the rabbit have one in the game, but no sound
  // a child knows: their call is their name.
  const std::set<int> silent = {3, 5, 12, 16, 44, 49, 50}, named = {1, 8, 15};
  std::vector<std::string> lines;
  Log log;
  log.setSink([&](const std::string& l) { lines.push_back(l); });
  AssetRegistry registry(WUMBLY_RESOURCE_DIR, nullptr, &log);
  addAnimalAssets(registry);
  const std::vector<std::string> names = registry.clipNames();
  const std::set<std::string> listed(names.begin(), names.end());
  int calls = 0;
  for (int i = 0; i < kAnimalCount; ++i) {
    const std::string call = std::string("animals/call/") + animalTable()[size_t(i)].id;
    const bool has = !silent.count(i);
    EXPECT_EQ(Game8_Animals::animalHasSound(i), has) << call;
    const bool sounds = has && !named.count(i);
    EXPECT_EQ(listed.count(call) == 1, sounds) << call;
    EXPECT_EQ(animalCallName(i).empty(), !sounds) << call;
    EXPECT_EQ(animalCallSamples(animalTable()[size_t(i)].id).empty(), !sounds) << call;
    calls += sounds;
  }
  EXPECT_EQ(calls, 41);
  EXPECT_TRUE(lines.empty()) << lines.front();
}

void expectClean(const SoundClip& c, const std::string& name, double minSeconds, double maxSeconds) {
  ASSERT_NE(c, nullptr) << name;
  EXPECT_GE(c->seconds(), minSeconds) << name;
  EXPECT_LE(c->seconds(), maxSeconds) << name;
  const double peak = peakDbfs(c->samples);
  EXPECT_GE(peak, -20.0) << name;
  EXPECT_LE(peak, -1.0) << name;
  EXPECT_LT(std::abs(c->samples.front()), 0.01f) << name << " starts with a click";
  EXPECT_LT(std::abs(c->samples.back()), 0.01f) << name << " ends with a click";
}

TEST(AnimalClipsTest, EveryNameAndCallIsCleanAndEveryCallDiffers) {
  std::vector<std::string> lines;
  Log log;
  log.setSink([&](const std::string& l) { lines.push_back(l); });
  AssetRegistry registry(WUMBLY_RESOURCE_DIR, nullptr, &log);
  addAnimalAssets(registry);
  std::set<std::vector<float>> calls;
  for (int i = 0; i < kAnimalCount; ++i) {
    for (int l = 1; l <= 3; ++l)
      expectClean(registry.clip(animalClipName(l, i)), animalClipName(l, i), 0.1, 3.0);
    const std::string call = animalCallName(i);
    if (call.empty()) continue;
    const SoundClip c = registry.clip(call);
    expectClean(c, call, 0.3, 2.0);
    if (c) {
      EXPECT_TRUE(calls.insert(c->samples).second) << call << " sounds like another call";
    }
  }
  EXPECT_TRUE(lines.empty()) << lines.front();
}

// The calls the app plays are the synthesized ones (a moo, not a voice
// saying "moo"): each baked file holds exactly what the call's recipe makes,
// to 16-bit precision.
TEST(AnimalClipsTest, EveryBakedCallIsItsSynthesizedSound) {
  for (int i = 0; i < kAnimalCount; ++i) {
    const std::string call = animalCallName(i);
    if (call.empty()) continue;
    std::string why;
    const std::optional<ClipData> baked =
        readWavFile(std::filesystem::path(WUMBLY_RESOURCE_DIR) / (call + ".wav"), call, &why);
    ASSERT_TRUE(baked) << call << ": " << why;
    const std::vector<float> made = animalCallSamples(animalTable()[size_t(i)].id);
    ASSERT_EQ(baked->samples.size(), made.size()) << call;
    float worst = 0;
    for (size_t k = 0; k < made.size(); ++k) worst = std::max(worst, std::abs(baked->samples[k] - made[k]));
    EXPECT_LT(worst, 2.f / 32768) << call;
  }
}

bool samePixels(const Picture& a, const Picture& b) {
  return a.rgba == b.rgba;
}

// Two pictures whose opaque parts cover the same pixels are one picture recoloured.
bool sameOutline(const Picture& a, const Picture& b) {
  if (a.width != b.width || a.height != b.height) return false;
  int differ = 0;
  for (size_t i = 3; i < a.rgba.size(); i += 4) differ += (a.rgba[i] > 127) != (b.rgba[i] > 127);
  return differ < int(a.rgba.size() / 4 / 100);
}

TEST(AnimalPicturesTest, EveryAnimalHasAPictureOfItsOwn) {
  TtfTextRasterizer text;
  AssetRegistry registry(std::filesystem::temp_directory_path(), text.hasEmojiFont() ? &text : nullptr,
                         nullptr);
  addAnimalAssets(registry);
  std::vector<PictureRef> pictures;
  for (int i = 0; i < kAnimalCount; ++i) {
    const PictureRef p = registry.picture(animalPictureName(i));
    ASSERT_NE(p, nullptr) << animalPictureName(i);
    pictures.push_back(p);
  }
  for (int i = 0; i < kAnimalCount; ++i)
    for (int j = i + 1; j < kAnimalCount; ++j) {
      EXPECT_FALSE(samePixels(*pictures[size_t(i)], *pictures[size_t(j)]))
          << animalPictureName(i) << " and " << animalPictureName(j);
      // Without the emoji font every emoji is a drawn stand-in on the same badge.
      if (text.hasEmojiFont()) {
        EXPECT_FALSE(sameOutline(*pictures[size_t(i)], *pictures[size_t(j)]))
            << animalPictureName(i) << " is " << animalPictureName(j) << " recoloured";
      }
    }
}

}  // namespace
}  // namespace wumbly
