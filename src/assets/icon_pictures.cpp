// The app's own icon: the menu entry's icon files and the contact sheet show
// it. Each game draws its own slot icon in its folder.
#include <algorithm>
#include <cmath>

#include "assets/app_pictures.h"
#include "assets/drawing_kit.h"

namespace wumbly {

namespace {
constexpr int kIconPixels = 256;
namespace pal = kit::palette;
using kit::hex;
using kit::tile;
}  // namespace

void drawAppIcon(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  tile(p, s, pal::blue);
  // A smiling star, the app's mascot, with a few confetti dots around it.
  const Vec2 c{s * 0.5f, s * 0.5f};
  const Shape star = Shape::star(c, s * 0.33f, s * 0.165f, 5).rounded(s * 0.03f);
  p.fill(star.rounded(s * 0.025f), hex(0xF0A500));
  p.fill(star, Paint::radial({c.x - s * 0.07f, c.y - s * 0.1f}, s * 0.4f, hex(0xFFF6B0), pal::yellow));
  p.fill(Shape::circle({c.x - s * 0.065f, c.y - s * 0.02f}, s * 0.03f), pal::ink);
  p.fill(Shape::circle({c.x + s * 0.065f, c.y - s * 0.02f}, s * 0.03f), pal::ink);
  p.fill(Shape::arc({c.x, c.y + s * 0.02f}, s * 0.075f, 20, 160, s * 0.025f), pal::ink);
  p.fill(Shape::circle({s * 0.2f, s * 0.2f}, s * 0.035f), pal::pink);
  p.fill(Shape::circle({s * 0.8f, s * 0.22f}, s * 0.03f), pal::green);
  p.fill(Shape::circle({s * 0.8f, s * 0.8f}, s * 0.035f), pal::orange);
}

void drawMaskableAppIcon(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  p.clear(pal::blue);
  const int inner = std::max(1, int(std::lround(s * 0.8f)));
  Picture icon("icon", inner, inner);
  drawAppIcon(icon);
  const float at = (s - float(inner)) / 2;
  p.drawPicture(icon, {at, at, at + float(inner), at + float(inner)});
}

PictureRecipes iconPictureRecipes() {
  PictureRecipes r;
  addDrawn(r, "icons/app", kIconPixels, kIconPixels, drawAppIcon);
  return r;
}

}  // namespace wumbly
