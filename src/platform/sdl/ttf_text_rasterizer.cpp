/*
 * Turns UTF-8 text and emoji into pictures: SDL_ttf renders a surface, which is copied out as RGBA
 * bytes, and emoji are then scaled to the height asked for. The constructor settles which font
 * files are used and records what went wrong; after a failure the matching render calls answer
 * null. Text faces are opened on first use and kept by size and boldness until the destructor,
 * which closes every font before it shuts SDL_ttf down.
 */
#include "platform/sdl/ttf_text_rasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

namespace wumbly {

namespace {

constexpr const char* kTextFamily = "WenQuanYi Micro Hei";
constexpr const char* kTextPackage = "fonts-wqy-microhei";
constexpr const char* kEmojiFamily = "Noto Color Emoji";
constexpr const char* kEmojiPackage = "fonts-noto-color-emoji";

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Copies an SDL surface into a picture: bytes R, G, B, A per pixel, top row first.
std::shared_ptr<Picture> toPicture(SDL_Surface* rendered, const std::string& name) {
  if (!rendered) return nullptr;
  // RGBA32 names the order of bytes in memory, so the copy below holds on little- and big-endian
  // machines alike, whatever format the font was rendered in.
  Surface rgba(SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba || rgba->w <= 0 || rgba->h <= 0) return nullptr;
  auto pic = std::make_shared<Picture>(name, rgba->w, rgba->h);
  SDL_LockSurface(rgba.get());
  // Goes row by row because a surface's pitch may be larger than its width times 4.
  for (int y = 0; y < rgba->h; ++y)
    std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch),
                size_t(rgba->w) * 4, pic->pixel(0, y));
  SDL_UnlockSurface(rgba.get());
  return pic;
}

// Area-averaged resampling with premultiplied alpha: shrinking the 109-pixel
// emoji bitmaps stays smooth and transparent edges do not darken.
std::shared_ptr<Picture> resized(const Picture& src, int w, int h, const std::string& name) {
  auto out = std::make_shared<Picture>(name, std::max(1, w), std::max(1, h));
  // Source pixels per output pixel. Shrinking 109 rows to 50 gives sy = 2.18, so output row 0
  // covers source rows 0 to 2.18 and weighs them 1, 1 and 0.18.
  const double sx = double(src.width) / out->width, sy = double(src.height) / out->height;
  for (int y = 0; y < out->height; ++y)
    for (int x = 0; x < out->width; ++x) {
      // The source area this pixel covers, widened to at least one pixel when enlarging.
      const double cx = (x + 0.5) * sx, cy = (y + 0.5) * sy;
      const double hx = std::max(0.5, sx / 2), hy = std::max(0.5, sy / 2);
      const double x0 = std::max(0.0, cx - hx), x1 = std::min(double(src.width), cx + hx);
      const double y0 = std::max(0.0, cy - hy), y1 = std::min(double(src.height), cy + hy);
      double acc[4] = {0, 0, 0, 0}, total = 0;
      for (int j = int(y0); j < int(std::ceil(y1)); ++j) {
        const double wy = std::min(y1, j + 1.0) - std::max(y0, double(j));
        for (int i = int(x0); i < int(std::ceil(x1)); ++i) {
          const double wgt = wy * (std::min(x1, i + 1.0) - std::max(x0, double(i)));
          if (wgt <= 0) continue;
          const std::uint8_t* p = src.pixel(i, j);
          const double a = p[3] / 255.0;
          acc[0] += p[0] * a * wgt;
          acc[1] += p[1] * a * wgt;
          acc[2] += p[2] * a * wgt;
          acc[3] += a * wgt;
          total += wgt;
        }
      }
      std::uint8_t* d = out->pixel(x, y);
      // A wholly transparent area has no colour to recover, and the division by acc[3] below would
      // be by zero.
      if (acc[3] <= 0 || total <= 0) continue;
      // Colour is divided by the summed alpha, alpha by the covered area. An opaque red pixel
      // averaged with a transparent one stays red 255 and gets alpha 128, rather than turning
      // dark.
      for (int c = 0; c < 3; ++c) d[c] = std::uint8_t(std::clamp(std::lround(acc[c] / acc[3]), 0L, 255L));
      d[3] = std::uint8_t(std::clamp(std::lround(acc[3] / total * 255), 0L, 255L));
    }
  return out;
}

// The first code point of a UTF-8 text, to ask the font whether it has it.
Uint32 firstCodePoint(const std::string& s) {
  if (s.empty()) return 0;
  // Bytes past the end read as 0, so a sequence cut short never reads beyond the string.
  const auto b = [&](size_t i) { return i < s.size() ? Uint32(static_cast<unsigned char>(s[i])) : 0u; };
  const Uint32 c = b(0);
  if (c < 0x80) return c;
  if ((c & 0xE0) == 0xC0) return ((c & 0x1F) << 6) | (b(1) & 0x3F);
  if ((c & 0xF0) == 0xE0) return ((c & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
  // Four-byte form: F0 9F 98 80 gives 0x1F000 | 0x600 | 0 = U+1F600.
  return ((c & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
}

}  // namespace

std::string TtfTextRasterizer::findFontFile(const std::string& family) {
#ifdef __EMSCRIPTEN__
  // A page has no font configuration: it names its packed fonts itself.
  (void)family;
  return {};
#else
  if (!FcInit()) return {};
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  if (!pattern) return {};
  // Both substitutions have to be applied to the pattern before FcFontMatch, which expects them
  // done.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  std::string file;
  if (match) {
    FcChar8* found = nullptr;
    FcChar8* path = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch &&
        FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
        strcasecmp(reinterpret_cast<const char*>(found), family.c_str()) == 0)
      file = reinterpret_cast<const char*>(path);
    // `found` and `path` point into the match, so `file` must hold its own copy before this frees
    // them.
    FcPatternDestroy(match);
  }
  return file;
#endif
}

TtfTextRasterizer::TtfTextRasterizer(Log* log, TtfFontFiles files) : log_(log) {
  if (TTF_Init() != 0) {
    problem(std::string("SDL_ttf could not start: ") + TTF_GetError());
    return;
  }
  // Set only once TTF_Init has succeeded, so that the destructor calls TTF_Quit only for a start
  // that worked.
  ttfReady_ = true;

  textFile_ = files.text.empty() ? findFontFile(kTextFamily) : files.text;
  // With an error code, exists() answers false on trouble instead of throwing out of the
  // constructor.
  std::error_code ec;
  if (textFile_.empty()) {
    problem(std::string("text font \"") + kTextFamily + "\" not found; install the Debian package " +
            kTextPackage);
  } else if (!std::filesystem::exists(textFile_, ec) || !textFont(24)) {
    problem("text font file " + textFile_ + " cannot be opened (" + TTF_GetError() + ")");
    // An empty name makes hasTextFont() false and lets textFont() return null without trying the
    // file again. When the trial at 24 pixels works, that face stays in textFonts_ for later use.
    textFile_.clear();
  }

  emojiFile_ = files.emoji.empty() ? findFontFile(kEmojiFamily) : files.emoji;
  if (emojiFile_.empty()) {
    problem(std::string("emoji font \"") + kEmojiFamily + "\" not found; install the Debian package " +
            kEmojiPackage);
  } else if (!(emoji_ = TTF_OpenFont(emojiFile_.c_str(), kEmojiBitmapSize))) {
    problem("emoji font file " + emojiFile_ + " cannot be opened (" + TTF_GetError() + ")");
    emojiFile_.clear();
  }
}

TtfTextRasterizer::~TtfTextRasterizer() {
  for (auto& [size, font] : textFonts_) TTF_CloseFont(font);
  if (emoji_) TTF_CloseFont(emoji_);
  if (ttfReady_) TTF_Quit();
}

void TtfTextRasterizer::problem(const std::string& text) {
  problems_.push_back(text);
  if (log_) log_->write("fonts: " + text);
}

TTF_Font* TtfTextRasterizer::textFont(int pixels, bool bold) {
  if (textFile_.empty()) return nullptr;
  // Clamped before the lookup, so sizes 600 and 512 share one face. The map owns the faces;
  // callers must not close them. A failed open is not remembered.
  pixels = std::clamp(pixels, 4, 512);
  if (auto it = textFonts_.find({pixels, bold}); it != textFonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(textFile_.c_str(), pixels);
  if (!f) return nullptr;
  // The style belongs to the open face, so bold and regular text of one size need separate faces,
  // hence `bold` in the key.
  if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  textFonts_[{pixels, bold}] = f;
  return f;
}

PictureRef TtfTextRasterizer::renderText(const std::string& utf8, int pixels, Color color,
                                         const std::string& name) {
  return render(textFont(pixels), utf8, color, name);
}

PictureRef TtfTextRasterizer::renderBoldText(const std::string& utf8, int pixels, Color color,
                                             const std::string& name) {
  return render(textFont(pixels, true), utf8, color, name);
}

PictureRef TtfTextRasterizer::render(TTF_Font* font, const std::string& utf8, Color color,
                                     const std::string& name) {
  if (!font || utf8.empty()) return nullptr;
  // Clamped before narrowing: 0.5 becomes 128, and 1.2 becomes 255 instead of wrapping round.
  const auto byte = [](float v) { return Uint8(std::clamp(std::lround(v * 255), 0L, 255L)); };
  const SDL_Color c{byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  Surface s(TTF_RenderUTF8_Blended(font, utf8.c_str(), c));
  return toPicture(s.get(), name);
}

PictureRef TtfTextRasterizer::renderEmoji(const std::string& utf8, int pixels, const std::string& name) {
  if (!emoji_ || utf8.empty() || pixels <= 0) return nullptr;
  // Without this check the font would draw its empty "missing glyph" box.
  if (!TTF_GlyphIsProvided32(emoji_, firstCodePoint(utf8))) return nullptr;
  Surface s(TTF_RenderUTF8_Blended(emoji_, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
  std::shared_ptr<Picture> full = toPicture(s.get(), name);
  if (!full) return nullptr;
  if (full->height == pixels) return full;
  // The height decides the scale and the width follows, keeping the proportions: 130x128 asked for
  // at 64 becomes 65x64.
  const double scale = double(pixels) / full->height;
  return resized(*full, int(std::lround(full->width * scale)), pixels, name);
}

}  // namespace wumbly
