#include "games/kit/progress_bar.h"

#include "assets/asset_registry.h"
#include "assets/drawing_kit.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui.h"

namespace wumbly {

namespace {

using namespace kit;
namespace pal = kit::palette;

// Width to height of the bar on screen, and how far the filling sits inside the track.
constexpr float kBarWidth = 900, kBarHeight = 96, kInset = 14;

void drawTrack(Picture& pic) {
  CanvasPainter p(pic);
  const float w = float(pic.width), h = float(pic.height), m = h * 0.08f;
  const Shape body = Shape::roundedRect(m, m, w - 2 * m, h - 2 * m, (h - 2 * m) / 2);
  p.shadow(body, {0, m * 0.5f}, m, {0, 0, 0, 0.3f});
  p.fill(body, Paint::vertical(m, pal::white, h - m, pal::cream));
  // The trough the filling runs along, a little darker so an empty bar still reads as a bar.
  const float in = h * kInset / kBarHeight;
  const Shape trough = Shape::roundedRect(in, in, w - 2 * in, h - 2 * in, (h - 2 * in) / 2);
  p.fill(trough, Paint::vertical(in, hex(0xC9B79C), h - in, hex(0xE8DCC8)));
}

void drawFill(Picture& pic) {
  CanvasPainter p(pic);
  const float w = float(pic.width), h = float(pic.height);
  const Shape body = Shape::roundedRect(0.5f, 0.5f, w - 1, h - 1, (h - 1) / 2);
  p.fill(body, Paint::linear({0, 0}, pal::green, {w, 0}, hex(0xB5E655)));
  // A shine along the top, as on the app's other glossy buttons.
  const Shape shine =
      intersect(body, Shape::roundedRect(h * 0.3f, h * 0.12f, w - h * 0.6f, h * 0.3f, h * 0.15f));
  p.fill(shine, hex(0xFFFFFF, 0.45f), 1.5f);
}

}  // namespace

Image& addProgressBar(Engine& e, SceneObject& canvas) {
  SceneObject& bar = e.create("ProgressBar", &canvas);
  RectTransform& r = bar.rect();
  r.anchorAt({0.5f, 1});
  r.pivot = {0.5f, 1};
  r.anchoredPosition = {0, -42};
  r.sizeDelta = {kBarWidth, kBarHeight};
  Image& track = bar.add<Image>();
  track.sprite = e.resources().picture("ui/progress_track");
  track.raycastTarget = false;

  SceneObject& fillObject = e.create("progress_bar", &bar);
  fillObject.rect().stretch();
  fillObject.rect().sizeDelta = {-2 * kInset, -2 * kInset};
  Image& fill = fillObject.add<Image>();
  fill.sprite = e.resources().picture("ui/progress_fill");
  fill.type = ImageType::Filled;
  fill.fillMethod = FillMethod::Horizontal;
  fill.setFillAmount(0);
  fill.raycastTarget = false;

  // The goal: a star sitting on the bar's right end.
  SceneObject& goal = e.create("Goal", &bar);
  RectTransform& g = goal.rect();
  g.anchorAt({1, 0.5f});
  g.pivot = {0.5f, 0.5f};
  g.anchoredPosition = {10, 0};
  g.sizeDelta = {140, 140};
  Image& star = goal.add<Image>();
  star.sprite = e.resources().picture("fx/star");
  star.preserveAspect = true;
  star.raycastTarget = false;
  return fill;
}

void addProgressBarPictures(AssetRegistry& assets) {
  assets.addPicture(drawnRecipe("ui/progress_track", 600, 64, drawTrack));
  assets.addPicture(drawnRecipe("ui/progress_fill", 614, 48, drawFill));
}

}  // namespace wumbly
