// Pictures taken from the colour emoji font, for any game that asks.
// Each becomes a square picture of kEmojiPicturePixels with the emoji centred
// in it, so every card and target shows its picture at the same size. Where
// no emoji can be rendered (no font, or a headless test without one) a drawn
// stand-in with the picture's word keeps every name drawable and distinct.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "assets/app_pictures.h"
#include "assets/drawing_kit.h"
#include "assets/pixel_font.h"

namespace wumbly {

namespace {

using namespace kit;
namespace pal = kit::palette;

// A bright colour picked from the name, so stand-ins differ from each other.
Color standInColour(const std::string& name) {
  const Color choices[] = {pal::red,  pal::orange, pal::green, pal::teal,
                           pal::blue, pal::purple, pal::pink,  pal::brown};
  return choices[std::hash<std::string>{}(name) % 8];
}

PictureRef drawStandIn(const std::string& name, const std::string& word) {
  auto pic = std::make_shared<Picture>(name, kEmojiPicturePixels, kEmojiPicturePixels);
  CanvasPainter p(*pic);
  const float s = float(kEmojiPicturePixels);
  badge(p, s, standInColour(name));
  const float cell = std::min(s * 0.045f, s * 0.7f / std::max(1.f, pixelTextWidth(word, 1.f)));
  const float w = pixelTextWidth(word, cell);
  drawPixelText(p, word, {(s - w) / 2 + cell * 0.3f, s * 0.48f - cell * 3.5f + cell * 0.3f}, cell,
                {0, 0, 0, 0.35f});
  drawPixelText(p, word, {(s - w) / 2, s * 0.48f - cell * 3.5f}, cell, pal::white);
  return pic;
}

// Recolours a picture towards `rgb`, keeping its light and shade, so a near
// emoji can stand for an animal the font does not draw.
void tint(Picture& pic, std::uint32_t rgb) {
  const Color t = hex(rgb);
  for (int y = 0; y < pic.height; ++y)
    for (int x = 0; x < pic.width; ++x) {
      std::uint8_t* px = pic.pixel(x, y);
      const float l = (0.3f * px[0] + 0.59f * px[1] + 0.11f * px[2]) / 255.f;
      const float k = std::min(1.f, l * 1.35f);
      const float mix[3] = {t.r * k, t.g * k, t.b * k};
      for (int c = 0; c < 3; ++c)
        px[c] = std::uint8_t(std::lround(std::clamp(0.25f * px[c] / 255.f + 0.75f * mix[c], 0.f, 1.f) * 255));
    }
}

// Centres `glyph` in a square picture, shrinking it only if it is too big.
PictureRef squared(const Picture& glyph, const std::string& name, std::uint32_t tintRgb) {
  auto pic = std::make_shared<Picture>(name, kEmojiPicturePixels, kEmojiPicturePixels);
  const float s = float(kEmojiPicturePixels), room = s * 0.94f;
  const float scale =
      std::min({1.f, room / float(std::max(1, glyph.width)), room / float(std::max(1, glyph.height))});
  const float w = float(glyph.width) * scale, h = float(glyph.height) * scale;
  const float x0 = std::round((s - w) / 2), y0 = std::round((s - h) / 2);
  if (scale == 1.f) {
    for (int y = 0; y < glyph.height; ++y)
      std::copy_n(glyph.pixel(0, y), size_t(glyph.width) * 4, pic->pixel(int(x0), int(y0) + y));
  } else {
    CanvasPainter(*pic).drawPicture(glyph, {x0, y0, x0 + w, y0 + h});
  }
  if (tintRgb) tint(*pic, tintRgb);
  return pic;
}

}  // namespace

PictureRecipe emojiPictureRecipe(TextRasterizer* text, std::string name, std::string emoji, std::string word,
                                 std::uint32_t tintRgb) {
  return {name, [text, name, emoji, word, tintRgb]() -> PictureRef {
            if (text) {
              // Rendered a little smaller than the square so nothing touches the card's edge.
              const PictureRef glyph = text->renderEmoji(emoji, kEmojiPicturePixels * 7 / 8, name);
              if (glyph && glyph->width > 0 && glyph->height > 0) return squared(*glyph, name, tintRgb);
            }
            return drawStandIn(name, word);
          }};
}

}  // namespace wumbly
