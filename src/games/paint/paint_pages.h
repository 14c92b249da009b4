#pragma once
// The paint game's colouring pages: outlines on transparent paper, at the
// canvas's size, in the order the game turns through them.
#include <string>
#include <vector>

#include "platform/render/picture.h"

namespace wumbly {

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

// Draws the shapes page (exposed for tests and the benchmark).
Picture drawShapesPage();
// The other pages, each drawn into a picture of the page's size.
void drawCatPage(Picture& pic);
void drawHousePage(Picture& pic);
void drawFishPage(Picture& pic);
void drawPathPage(Picture& pic);

}  // namespace wumbly
