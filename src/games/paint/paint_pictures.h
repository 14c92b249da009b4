#pragma once
// The paint game's assets, registered in one place: the colouring pages
// (paint_pages.h), the tool and palette buttons, the path tiles and the
// sparkle (paint_buttons.h), the stickers of the stamp tool and the clips
// (paint_clips.h).
#include <vector>

#include "games/paint/paint_pages.h"

namespace wumbly {

class AssetRegistry;

// The stamp tool's stickers, from the colour emoji font.
struct PaintSticker {
  const char* name;
  const char* emoji;
  const char* word;
};
const std::vector<PaintSticker>& paintStickers();

void addPaintAssets(AssetRegistry& assets);

}  // namespace wumbly
