/*
 * Checks real font rendering by reading the pixels of the pictures it returns: colour, height,
 * weight and emoji. Exact shapes depend on the fonts installed, so the tests use bounds and
 * comparisons, and skip with the rasterizer's first reported problem where a font is not found.
 * The last test needs no installed font: it passes paths that do not exist and expects null
 * pictures and one log line for each font.
 */
#include "platform/sdl/ttf_text_rasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace wumbly {
namespace {

// Whether some solid pixel has about this colour.
bool hasSolidPixelNear(const Picture& p, int r, int g, int b) {
  // Pixels are four bytes, RGBA. Only nearly opaque ones count, because the soft edges of letters
  // say little about the colour asked for.
  for (size_t i = 0; i + 3 < p.rgba.size(); i += 4)
    if (p.rgba[i + 3] > 240 && std::abs(p.rgba[i] - r) < 30 && std::abs(p.rgba[i + 1] - g) < 30 &&
        std::abs(p.rgba[i + 2] - b) < 30)
      return true;
  return false;
}

// Grey has equal channels, so a wide gap between the highest and the lowest marks a real colour.
// For example, (200, 180, 40) has a gap of 160 and passes, while (120, 120, 120) has none.
bool hasColourfulPixel(const Picture& p) {
  for (size_t i = 0; i + 3 < p.rgba.size(); i += 4) {
    const int hi = std::max({p.rgba[i], p.rgba[i + 1], p.rgba[i + 2]});
    const int lo = std::min({p.rgba[i], p.rgba[i + 1], p.rgba[i + 2]});
    if (p.rgba[i + 3] > 240 && hi - lo > 80) return true;
  }
  return false;
}

TEST(TtfTextRasterizerTest, TextIsSetInTheRequestedColourAndSize) {
  TtfTextRasterizer text;
  if (!text.hasTextFont()) GTEST_SKIP() << text.problems().front();
  for (const std::string& s : {std::string("Puntuar"), std::string("干得好!")}) {
    const PictureRef p = text.renderText(s, 40, Color::rgb255(200, 30, 40), "caption");
    ASSERT_NE(p, nullptr) << s;
    EXPECT_EQ(p->name, "caption");
    EXPECT_GE(p->height, 36) << s;
    EXPECT_LE(p->height, 64) << s;
    EXPECT_TRUE(hasSolidPixelNear(*p, 200, 30, 40)) << s;
  }
  // Empty text gives a null picture, so callers must check before using the result.
  EXPECT_EQ(text.renderText("", 40, Color::white(), "empty"), nullptr);
}

TEST(TtfTextRasterizerTest, BoldLettersAreHeavierThanRegularOnes) {
  TtfTextRasterizer text;
  if (!text.hasTextFont()) GTEST_SKIP() << text.problems().front();
  auto ink = [](const PictureRef& p) {
    long sum = 0;
    // Starts at 3 to add up alpha alone, which measures how much the letters cover whatever their
    // colour.
    for (size_t i = 3; i < p->rgba.size(); i += 4) sum += p->rgba[i];
    return sum;
  };
  for (const std::string& s : {std::string("Parents: hold"), std::string("干得好!")}) {
    const PictureRef regular = text.renderText(s, 40, Color::white(), "r");
    const PictureRef bold = text.renderBoldText(s, 40, Color::white(), "b");
    ASSERT_TRUE(regular && bold) << s;
    // Bold must cover over a tenth more: if the regular text sums to 1000, bold needs at least
    // 1101.
    EXPECT_GT(ink(bold), ink(regular) * 11 / 10) << s;
    // Set again after the bold text, to show that the bold style does not carry over into later
    // regular text.
    EXPECT_EQ(ink(text.renderText(s, 40, Color::white(), "again")), ink(regular)) << "regular stays regular";
  }
}

TEST(TtfTextRasterizerTest, EmojiAreScaledFromTheBitmapSizeToTheAskedHeight) {
  TtfTextRasterizer text;
  if (!text.hasEmojiFont()) GTEST_SKIP() << text.problems().front();
  for (int pixels : {32, 109, 224}) {
    const PictureRef p = text.renderEmoji("\U0001F438", pixels, "frog");
    ASSERT_NE(p, nullptr) << pixels;
    EXPECT_EQ(p->height, pixels);
    EXPECT_GT(p->width, pixels / 2);
    EXPECT_TRUE(hasColourfulPixel(*p)) << "a colour emoji, not a grey outline";
  }
  // A letter the emoji font has no picture for gives nothing rather than a box.
  EXPECT_EQ(text.renderEmoji("Q", 64, "q"), nullptr);
}

TEST(TtfTextRasterizerTest, MissingFontsAreNamedAndRenderNothing) {
  std::vector<std::string> lines;
  Log log;
  // The sink writes into `lines` by reference; `lines` and `log` are declared before the
  // rasterizer and so outlive it.
  log.setSink([&](const std::string& l) { lines.push_back(l); });
  TtfTextRasterizer text(&log, {"/nonexistent/text.ttf", "/nonexistent/emoji.ttf"});
  EXPECT_FALSE(text.hasTextFont());
  EXPECT_FALSE(text.hasEmojiFont());
  EXPECT_EQ(text.renderText("hello", 20, Color::white(), "t"), nullptr);
  EXPECT_EQ(text.renderEmoji("\U0001F438", 20, "e"), nullptr);
  // The messages come in a fixed order, the text font first and then the emoji font.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("/nonexistent/text.ttf"), std::string::npos);
  EXPECT_NE(lines[1].find("/nonexistent/emoji.ttf"), std::string::npos);
  // fontconfig always offers some font; an unknown family still counts as missing.
  EXPECT_EQ(TtfTextRasterizer::findFontFile("No Such Family Wumbly"), "");
}

}  // namespace
}  // namespace wumbly
