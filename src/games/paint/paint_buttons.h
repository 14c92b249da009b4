#pragma once
// The paint game's buttons, path tiles and sparkle, each drawn into a
// picture of the size it is registered at (white where a tint gives the colour).
#include "platform/render/picture.h"

namespace wumbly {

void drawSwatch(Picture& pic);
void drawSwatchRim(Picture& pic);
void drawSelection(Picture& pic);
void drawBrush(Picture& pic);
void drawBucket(Picture& pic);
void drawEraser(Picture& pic);
void drawUndo(Picture& pic);
void drawCamera(Picture& pic);
void drawNextPage(Picture& pic);
// The same picture seen in a mirror: redo is undo turned round, the page
// before is the next page turned round.
void mirror(Picture& pic);
void drawStamp(Picture& pic);
void drawClearPage(Picture& pic);
void drawYes(Picture& pic);
void drawNo(Picture& pic);
void drawSizeDot(Picture& pic, float radius);
void drawTileDot(Picture& pic);
void drawTileCenter(Picture& pic);
void drawTileBar(Picture& pic);
void drawPageShadow(Picture& pic);
void drawSparkle(Picture& pic);

}  // namespace wumbly
