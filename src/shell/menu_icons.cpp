#include "shell/menu_icons.h"

#include "assets/drawing_kit.h"

namespace wumbly {

namespace {
// Drawn once at the size the largest screens show a slot at.
constexpr int kIconPixels = 256;
}  // namespace

std::string menuIconName(int slot) {
  return "icons/slot" + std::to_string(slot);
}

PictureRecipes menuIconRecipes(const MenuEntries& entries) {
  PictureRecipes r;
  for (const MenuEntry& e : entries) {
    if (e.slot <= 0) continue;
    addDrawn(r, menuIconName(e.slot), kIconPixels, kIconPixels,
             [tileColour = e.tile, draw = e.drawIcon](Picture& pic) {
               CanvasPainter p(pic);
               kit::tile(p, float(pic.width), tileColour);
               if (draw) draw(p, float(pic.width));
             });
  }
  return r;
}

}  // namespace wumbly
