/*
 * Lays the registry's pictures out on a white grid, one cell per name in the order the registry
 * lists them, and can save the result as a PNG. Each cell is painted back to front: checkerboard,
 * then the picture scaled to fit and centred, or a red outline when there is none, then the name.
 * Labels go through the text rasterizer first and fall back to the pixel font when that gives
 * nothing usable.
 */
#include "assets/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "assets/canvas_painter.h"
#include "assets/drawing_kit.h"
#include "assets/pixel_font.h"
#include "platform/io/png.h"

namespace wumbly {

namespace {

constexpr int kColumns = 10;
constexpr int kCell = 230;
constexpr int kPictureBox = 170;
constexpr int kLabelPixels = 20;
constexpr int kMargin = 24;

// A checkerboard under each picture shows where it is transparent.
void checker(CanvasPainter& p, Box b) {
  const int square = 12;
  for (int y = int(b.y0); y < int(b.y1); ++y)
    for (int x = int(b.x0); x < int(b.x1); ++x) {
      // Squares are counted from the box's own corner, so every cell starts with a light one: 12
      // pixels right gives 1, dark; 12 right and 12 down gives 2, light again.
      const bool dark = ((x - int(b.x0)) / square + (y - int(b.y0)) / square) % 2;
      p.blend(x, y, dark ? kit::hex(0xE3E6EE) : kit::hex(0xF6F7FA), 1);
    }
}

void label(CanvasPainter& p, TextRasterizer* text, const std::string& name, float centreX, float top) {
  if (text) {
    if (PictureRef t = text->renderText(name, kLabelPixels, kit::palette::ink, "label " + name);
        t && t->width > 0) {
      // Shrink long names to the cell rather than letting them run into the next one.
      const float scale = std::min(1.f, float(kCell - 8) / float(t->width));
      const float w = float(t->width) * scale, h = float(t->height) * scale;
      p.drawPicture(*t, {centreX - w / 2, top, centreX + w / 2, top + h});
      return;
    }
  }
  // At most 2 pixels per font cell, less for long names: a width of 148 at scale 1 gives 222 / 148
  // = 1.5. The inner max keeps the divisor from reaching zero.
  const float cell = std::min(2.f, float(kCell - 8) / std::max(1.f, pixelTextWidth(name, 1.f)));
  drawPixelText(p, name, {centreX - pixelTextWidth(name, cell) / 2, top + 4}, cell, kit::palette::ink);
}

}  // namespace

Picture drawContactSheet(AssetRegistry& registry, TextRasterizer* text) {
  const std::vector<std::string> names = registry.pictureNames();
  // Rounds up, so 11 names take (11 + 9) / 10 = 2 rows; with no names the max still leaves one
  // blank row.
  const int rows = std::max(1, (int(names.size()) + kColumns - 1) / kColumns);
  Picture sheet("contact sheet", kColumns * kCell + 2 * kMargin, rows * kCell + 2 * kMargin);
  CanvasPainter p(sheet);
  p.clear(kit::hex(0xFFFFFF));
  for (size_t i = 0; i < names.size(); ++i) {
    const float x = float(kMargin + int(i % kColumns) * kCell),
                y = float(kMargin + int(i / kColumns) * kCell);
    const Box box{x + (kCell - kPictureBox) / 2.f, y + 8, x + (kCell + kPictureBox) / 2.f,
                  y + 8 + kPictureBox};
    checker(p, box);
    const PictureRef pic = registry.picture(names[i]);
    if (pic && pic->width > 0 && pic->height > 0) {
      // The smaller ratio keeps the proportions and fits both sides: 340 x 170 gets 0.5 and
      // becomes 170 x 85. Pictures smaller than the box are enlarged.
      const float scale = std::min(box.width() / float(pic->width), box.height() / float(pic->height));
      const float w = float(pic->width) * scale, h = float(pic->height) * scale;
      const float cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
      p.drawPicture(*pic, {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2});
    } else {
      p.stroke(Shape::roundedRect(box.x0, box.y0, box.width(), box.height(), 8), 4, kit::palette::red);
    }
    label(p, text, names[i], x + kCell / 2.f, box.y1 + 6);
  }
  return sheet;
}

bool writeContactSheet(AssetRegistry& registry, TextRasterizer* text, const std::filesystem::path& file,
                       std::string* why) {
  return writePngFile(file, drawContactSheet(registry, text), why);
}

}  // namespace wumbly
