#pragma once
// The paint game's pictures: the colouring pages (outlines on transparent
// paper, at the canvas's size), the tool and palette buttons, the path tiles
// and the sparkle of a finished shape; and its two clips.
#include <string>
#include <vector>

#include "platform/render/picture.h"

namespace wumbly {

class AssetRegistry;

constexpr int kPageWidth = 1920, kPageHeight = 1080;

// The pages in the order the game turns through them; the first is the shapes page.
const std::vector<std::string>& paintPageNames();
// The shapes page's six shapes: name, the area its inside measures on the
// canvas, and a point inside it (canvas pixels, top-left origin).
struct PageShape {
  const char* name;
  int area;
  int x, y;
};
const std::vector<PageShape>& shapesPageShapes();
// The path page carries the tiles; it is the page with this name.
extern const char* const kPathPageName;

// The stamp tool's stickers, from the colour emoji font.
struct PaintSticker {
  const char* name;
  const char* emoji;
  const char* word;
};
const std::vector<PaintSticker>& paintStickers();

// Draws the shapes page (exposed for tests and the benchmark).
Picture drawShapesPage();

void addPaintAssets(AssetRegistry& assets);

}  // namespace wumbly
