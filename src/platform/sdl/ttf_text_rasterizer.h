#pragma once
// Text and colour emoji pictures through SDL_ttf.
//
// Text is set in WenQuanYi Micro Hei (Latin and CJK glyphs), emoji come from
// Noto Color Emoji; both are found through fontconfig unless a file is given.
// Noto Color Emoji is a bitmap font that only exists at one size, so emoji
// are rendered at that size and scaled to the size asked for.
//
// A missing font is not fatal: the matching render call returns null (the
// asset layer then draws stand-ins) and `problems()` says which Debian
// package would bring the font.
#include <map>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/text_rasterizer.h"

typedef struct _TTF_Font TTF_Font;

namespace wumbly {

struct TtfFontFiles {
  std::string text;   // empty: ask fontconfig for "WenQuanYi Micro Hei"
  std::string emoji;  // empty: ask fontconfig for "Noto Color Emoji"
};

class TtfTextRasterizer : public TextRasterizer {
 public:
  // The one size at which the emoji font has bitmaps.
  static constexpr int kEmojiBitmapSize = 109;

  // `log` (may be null) receives one line per missing font.
  explicit TtfTextRasterizer(Log* log = nullptr, TtfFontFiles files = {});
  ~TtfTextRasterizer() override;
  TtfTextRasterizer(const TtfTextRasterizer&) = delete;
  TtfTextRasterizer& operator=(const TtfTextRasterizer&) = delete;

  PictureRef renderEmoji(const std::string& utf8, int pixels, const std::string& name) override;
  PictureRef renderText(const std::string& utf8, int pixels, Color color, const std::string& name) override;
  // The text font has no bold face of its own; its outlines are emboldened.
  PictureRef renderBoldText(const std::string& utf8, int pixels, Color color,
                            const std::string& name) override;

  bool hasTextFont() const { return !textFile_.empty(); }
  bool hasEmojiFont() const { return emoji_ != nullptr; }
  const std::string& textFontFile() const { return textFile_; }
  const std::string& emojiFontFile() const { return emojiFile_; }
  // Why a font is unavailable, one sentence per font; empty when both work.
  const std::vector<std::string>& problems() const { return problems_; }
  // Sizes of the text font open now (each a face of its own).
  std::size_t textSizesOpen() const { return textFonts_.size(); }

  // The file fontconfig picks for `family`, or empty when the best match is
  // another family (fontconfig always offers some font).
  static std::string findFontFile(const std::string& family);

 private:
  TTF_Font* textFont(int pixels, bool bold = false);
  PictureRef render(TTF_Font* font, const std::string& utf8, Color color, const std::string& name);
  void problem(const std::string& text);

  Log* log_;
  bool ttfReady_ = false;
  std::string textFile_, emojiFile_;
  std::map<std::pair<int, bool>, TTF_Font*> textFonts_;  // by size and boldness
  TTF_Font* emoji_ = nullptr;
  std::vector<std::string> problems_;
};

}  // namespace wumbly
