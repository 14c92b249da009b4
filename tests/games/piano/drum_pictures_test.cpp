// The drum panel's pictures show the instruments they sound like: where the
// emoji font has no picture of the instrument, the game draws it, rather than
// showing a cow for the cowbell or a steam engine for the whistle.
#include <gtest/gtest.h>

#include "assets/app_pictures.h"
#include "assets/asset_registry.h"
#include "games/piano/piano_assets.h"
#include "platform/sdl/ttf_text_rasterizer.h"

namespace wumbly {
namespace {

TEST(DrumPicturesTest, TheInstrumentsTheFontLacksAreDrawnNotStoodInFor) {
  TtfTextRasterizer text;
  if (!text.hasEmojiFont()) GTEST_SKIP() << "no colour emoji font to compare with";
  AssetRegistry registry(std::filesystem::temp_directory_path(), &text, nullptr);
  addPianoAssets(registry);
  // Panel place in the drum mode, the instrument, and the emoji that once stood in for it.
  const struct {
    int place;
    const char* instrument;
    const char* standIn;
  } drawn[] = {{5, "triangle", "\U0001F6CE"},
               {6, "wood block", "\U0001FAB5"},
               {7, "cymbal", "\U0001F4A5"},
               {8, "cowbell", "\U0001F404"},
               {9, "whistle", "\U0001F682"}};
  for (const auto& d : drawn) {
    const PictureRef picture = registry.picture(pianoSoundPicture(2, d.place));
    ASSERT_NE(picture, nullptr) << d.instrument;
    const PictureRef standIn = emojiPictureRecipe(&text, "standIn", d.standIn, d.instrument).make();
    ASSERT_NE(standIn, nullptr);
    EXPECT_NE(picture->rgba, standIn->rgba) << d.instrument << " is still its stand-in";
    // Drawn whole: opaque in the middle, clear at the corners.
    int opaque = 0;
    for (std::size_t i = 3; i < picture->rgba.size(); i += 4) opaque += picture->rgba[i] > 200;
    EXPECT_GT(opaque, int(picture->rgba.size() / 4 / 10)) << d.instrument;
    EXPECT_EQ(picture->rgba[3], 0) << d.instrument;
  }
}

}  // namespace
}  // namespace wumbly
