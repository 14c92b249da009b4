/*
 * Draws the board, the card and the call button, and registers these with every animal's picture
 * and sounds. The drawing functions work in fractions of the picture's size and are handed over as
 * recipes, so one function can serve several sizes. Pictures and clips get their names from an
 * animal's index in the table, which therefore has to mean the same animal everywhere.
 */
#include "games/animals/animal_assets.h"

#include <algorithm>
#include <string>

#include "assets/app_pictures.h"
#include "assets/asset_registry.h"
#include "assets/drawing_kit.h"
#include "games/animals/animal_table.h"

namespace wumbly {

namespace {

using namespace kit;
namespace pal = kit::palette;

// The wooden board the pictures lie on.
void drawBoard(Picture& pic) {
  CanvasPainter p(pic);
  // The rim follows the shorter side, so it is 20.48 pixels wide on both the 1024 by 512 and the
  // 512 by 1024 board.
  const float w = float(pic.width), h = float(pic.height), m = std::min(w, h) * kAnimalBoardRim;
  const Shape body = Shape::roundedRect(m, m, w - 2 * m, h - 2 * m, std::min(w, h) * 0.08f);
  p.shadow(body, {0, m * 0.4f}, m, {0, 0, 0, 0.25f});
  p.fill(body.rounded(m * 0.3f), hex(0x8A5A2B));
  p.fill(body, Paint::vertical(m, hex(0xE8B77A), h - m, hex(0xD39B5C)));
  // Five lines at sixths of the height divide the board into six planks.
  for (int i = 1; i < 6; ++i)
    p.fill(Shape::segment({m * 3, h * float(i) / 6}, {w - m * 3, h * float(i) / 6 + h * 0.01f}, h * 0.006f),
           hex(0xC88A4A, 0.6f));
}

// Each picture's card: a light tile, so every animal stands on the same ground.
void drawCard(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width), m = s * 0.04f;
  const Shape card = Shape::roundedRect(m, m, s - 2 * m, s - 2 * m, s * 0.14f);
  p.shadow(card, {0, m * 0.5f}, m, {0, 0, 0, 0.3f});
  p.fill(card.rounded(m * 0.4f), hex(0xFFFFFF));
  p.fill(card, Paint::vertical(m, hex(0xFFFDF6), s - m, hex(0xFFF0D0)));
}

// The call button: a loudspeaker with sound waves on a round green button.
void drawSpeaker(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  badge(p, s, pal::green);
  const Shape cone = unite(
      Shape::roundedRect(s * 0.25f, s * 0.38f, s * 0.13f, s * 0.2f, s * 0.02f),
      Shape::polygon(
          {{s * 0.34f, s * 0.4f}, {s * 0.5f, s * 0.27f}, {s * 0.5f, s * 0.69f}, {s * 0.34f, s * 0.56f}}));
  sticker(p, cone, pal::white, darker(pal::green, 0.45f), s * 0.02f);
  for (int i = 0; i < 2; ++i) {
    // The radii are 0.1 and 0.19 of the size, and both waves share a centre at the cone's mouth.
    const Shape wave = Shape::arc({s * 0.5f, s * 0.48f}, s * (0.1f + 0.09f * float(i)), -45, 45, s * 0.045f);
    sticker(p, wave, pal::white, darker(pal::green, 0.45f), s * 0.015f);
  }
}

}  // namespace

void addAnimalAssets(AssetRegistry& assets) {
  assets.addPicture(drawnRecipe("animals/board", 1024, 512, drawBoard));
  assets.addPicture(drawnRecipe("animals/board_tall", 512, 1024, drawBoard));
  assets.addPicture(drawnRecipe("animals/card", 256, 256, drawCard));
  assets.addPicture(drawnRecipe("animals/speaker", 256, 256, drawSpeaker));
  for (int i = 0; i < kAnimalCount; ++i) {
    const AnimalEntry& a = animalTable()[size_t(i)];
    // An entry's own drawing takes precedence over its emoji.
    if (a.draw)
      assets.addPicture(drawnRecipe(animalPictureName(i), kEmojiPicturePixels, kEmojiPicturePixels, a.draw));
    else
      assets.addPicture(emojiPictureRecipe(assets.text(), animalPictureName(i), a.emoji, a.id));
  }
  for (int l = 1; l <= 3; ++l)
    for (int i = 0; i < kAnimalCount; ++i) assets.addBakedClip(animalClipName(l, i));
  // An empty name means the animal has no call, and nothing is registered for it.
  for (int i = 0; i < kAnimalCount; ++i)
    if (const std::string call = animalCallName(i); !call.empty()) assets.addBakedClip(call);
}

}  // namespace wumbly
