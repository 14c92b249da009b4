/*
 * Draws the star in code and registers it together with the shared progress bar's pictures.
 */
#include "games/template/template_pictures.h"

#include "assets/asset_registry.h"
#include "assets/canvas_painter.h"
#include "assets/drawing_kit.h"
#include "assets/picture_recipe.h"
#include "games/kit/progress_bar.h"

namespace wumbly {

namespace {

void drawStar(Picture& pic) {
  using namespace kit;
  CanvasPainter p(pic);
  const float s = float(pic.width);
  const Shape star = Shape::star({s / 2, s / 2}, s * 0.46f, s * 0.2f, 5);
  // Later layers cover earlier ones, so the shadow comes first and the outline last. Sizes follow
  // the picture's width.
  p.shadow(star, {0, s * 0.03f}, s * 0.04f, hex(0x000000, 0.3f));
  p.fill(star, palette::yellow);
  p.stroke(star, s * 0.03f, darker(palette::yellow, 0.3f));
}

}  // namespace

void addTemplateAssets(AssetRegistry& assets) {
  assets.addPicture(drawnRecipe("template/star", 256, 256, drawStar));
  addProgressBarPictures(assets);
}

}  // namespace wumbly
