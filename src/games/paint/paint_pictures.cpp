#include "games/paint/paint_pictures.h"

#include "assets/app_pictures.h"
#include "assets/asset_registry.h"
#include "assets/drawing_kit.h"
#include "games/paint/paint_buttons.h"
#include "games/paint/paint_clips.h"

namespace wumbly {

const std::vector<PaintSticker>& paintStickers() {
  // Animals, shapes and toys a small child names at once.
  static const std::vector<PaintSticker> stickers = {{"paint/sticker_cat", "\U0001F431", "cat"},
                                                     {"paint/sticker_dog", "\U0001F436", "dog"},
                                                     {"paint/sticker_fish", "\U0001F41F", "fish"},
                                                     {"paint/sticker_butterfly", "\U0001F98B", "butterfly"},
                                                     {"paint/sticker_star", "\u2B50", "star"},
                                                     {"paint/sticker_heart", "\u2764\uFE0F", "heart"},
                                                     {"paint/sticker_ball", "\u26BD", "ball"},
                                                     {"paint/sticker_car", "\U0001F697", "car"},
                                                     {"paint/sticker_balloon", "\U0001F388", "balloon"},
                                                     {"paint/sticker_flower", "\U0001F338", "flower"}};
  return stickers;
}

void addPaintAssets(AssetRegistry& assets) {
  assets.addPicture(
      {"paint/page_shapes", [] { return PictureRef(std::make_shared<Picture>(drawShapesPage())); }});
  assets.addPicture(drawnRecipe("paint/page_cat", kPageWidth, kPageHeight, drawCatPage));
  assets.addPicture(drawnRecipe("paint/page_house", kPageWidth, kPageHeight, drawHousePage));
  assets.addPicture(drawnRecipe("paint/page_fish", kPageWidth, kPageHeight, drawFishPage));
  assets.addPicture(drawnRecipe(kPathPageName, kPageWidth, kPageHeight, drawPathPage));
  assets.addPicture(drawnRecipe("paint/swatch", 128, 128, drawSwatch));
  assets.addPicture(drawnRecipe("paint/swatch_rim", 128, 128, drawSwatchRim));
  assets.addPicture(drawnRecipe("paint/selected", 128, 128, drawSelection));
  assets.addPicture(drawnRecipe("paint/brush", 192, 192, drawBrush));
  assets.addPicture(drawnRecipe("paint/bucket", 192, 192, drawBucket));
  assets.addPicture(drawnRecipe("paint/eraser", 192, 192, drawEraser));
  assets.addPicture(drawnRecipe("paint/undo", 192, 192, drawUndo));
  assets.addPicture(drawnRecipe("paint/save", 192, 192, drawCamera));
  assets.addPicture(drawnRecipe("paint/next_page", 192, 192, drawNextPage));
  assets.addPicture(drawnRecipe("paint/size_small", 128, 128, [](Picture& p) { drawSizeDot(p, 0.1f); }));
  assets.addPicture(drawnRecipe("paint/size_medium", 128, 128, [](Picture& p) { drawSizeDot(p, 0.2f); }));
  assets.addPicture(drawnRecipe("paint/size_large", 128, 128, [](Picture& p) { drawSizeDot(p, 0.34f); }));
  assets.addPicture(drawnRecipe("paint/tile_dot", 128, 128, drawTileDot));
  assets.addPicture(drawnRecipe("paint/tile_center", 128, 128, drawTileCenter));
  assets.addPicture(drawnRecipe("paint/tile_bar", 128, 48, drawTileBar));
  assets.addPicture(drawnRecipe("paint/sparkle", 64, 64, drawSparkle));
  assets.addPicture(drawnRecipe("paint/page_shadow", 240, 140, drawPageShadow));
  assets.addClip("paint/shutter", shutterClip);
  assets.addClip("paint/sound_brush", brushClip);
  assets.addClip("paint/sound_fill", fillClip);
  assets.addClip("paint/sound_eraser", eraserClip);
  assets.addClip("paint/sound_stamp", stampClip);
  assets.addPicture(drawnRecipe("paint/redo", 192, 192, [](Picture& p) {
    drawUndo(p);
    mirror(p);
  }));
  assets.addPicture(drawnRecipe("paint/previous_page", 192, 192, [](Picture& p) {
    drawNextPage(p);
    mirror(p);
  }));
  assets.addPicture(drawnRecipe("paint/stamp", 192, 192, drawStamp));
  assets.addPicture(drawnRecipe("paint/clear_page", 192, 192, drawClearPage));
  assets.addPicture(drawnRecipe("paint/yes", 128, 128, drawYes));
  assets.addPicture(drawnRecipe("paint/no", 128, 128, drawNo));
  for (const PaintSticker& s : paintStickers())
    assets.addPicture(emojiPictureRecipe(assets.text(), s.name, s.emoji, s.word));
}

}  // namespace wumbly
