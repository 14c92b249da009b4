#include "games/kit/progress_bar.h"

#include "assets/asset_registry.h"
#include "assets/drawing_kit.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace wumbly {

namespace {

using namespace kit;
namespace pal = kit::palette;

void drawTrough(Picture& pic) {
  CanvasPainter p(pic);
  const float w = float(pic.width), h = float(pic.height), m = 3;
  const Shape bar = Shape::roundedRect(m, m, w - 2 * m, h - 2 * m, (h - 2 * m) / 2);
  p.fill(bar, hex(0x5A4A8A, 0.55f));
  p.stroke(bar, 3, hex(0xFFFFFF, 0.9f));
}

void drawFill(Picture& pic) {
  CanvasPainter p(pic);
  const float w = float(pic.width), h = float(pic.height), m = 9;
  const Shape bar = Shape::roundedRect(m, m, w - 2 * m, h - 2 * m, (h - 2 * m) / 2);
  p.fill(bar, Paint::vertical(m, lighter(pal::yellow, 0.3f), h - m, pal::orange));
  p.fill(Shape::roundedRect(m + h * 0.2f, m + 3, w - 2 * m - h * 0.4f, (h - 2 * m) * 0.28f, h * 0.1f),
         hex(0xFFFFFF, 0.45f));
}

}  // namespace

Image& addProgressBar(Engine& e, SceneObject& canvas, float width, float height) {
  SceneObject& bar = e.create("progress", &canvas);
  RectTransform& r = bar.rect();
  r.anchorAt({0.5f, 1});
  r.pivot = {0.5f, 1};
  r.anchoredPosition = {0, -40};
  r.sizeDelta = {width, height};
  Image& trough = bar.add<Image>();
  trough.sprite = e.resources().picture("ui/progress_back");
  trough.raycastTarget = false;

  SceneObject& fill = e.create("Fill", &bar);
  fill.rect().stretch();
  Image& img = fill.add<Image>();
  img.sprite = e.resources().picture("ui/progress_fill");
  img.type = ImageType::Filled;
  img.fillMethod = FillMethod::Horizontal;
  img.setFillAmount(0);
  img.raycastTarget = false;
  return img;
}

void addProgressBarPictures(AssetRegistry& assets) {
  assets.addPicture(drawnRecipe("ui/progress_back", 700, 64, drawTrough));
  assets.addPicture(drawnRecipe("ui/progress_fill", 700, 64, drawFill));
}

}  // namespace wumbly
