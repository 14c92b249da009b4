#include "platform/paint/painting_canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/render_components.h"
#include "platform/services/resources.h"
#include "platform/ui/event_system.h"

namespace wumbly {

std::vector<Rgba8> PaintingCanvas::defaultPalette() {
  // Fourteen crayons a child knows by name; none close to the white paper,
  // so every one of them counts as paint.
  return {{229, 57, 53, 255},   {251, 140, 0, 255},  {253, 216, 53, 255},  {124, 179, 66, 255},
          {46, 125, 50, 255},   {0, 172, 193, 255},  {100, 181, 246, 255}, {30, 99, 214, 255},
          {142, 36, 170, 255},  {240, 98, 146, 255}, {141, 85, 36, 255},   {255, 204, 153, 255},
          {158, 158, 158, 255}, {33, 33, 33, 255}};
}

PaintingCanvas* PaintingCanvas::current(Engine& engine) {
  return engine.findFirstActive<PaintingCanvas>();
}

std::unique_ptr<Component> PaintingCanvas::clone() const {
  auto c = std::make_unique<PaintingCanvas>();
  c->canvasWidth = canvasWidth;
  c->canvasHeight = canvasHeight;
  c->paper = paper;
  c->palette = palette;
  c->brushSizes = brushSizes;
  c->stickers = stickers;
  c->stickerScale = stickerScale;
  c->onToolUsed = onToolUsed;
  c->sticker_ = sticker_;
  c->tool_ = tool_;
  c->colour_ = colour_;
  c->brush_ = brush_;
  return c;
}

void PaintingCanvas::setColourIndex(int i) {
  if (!palette.empty()) colour_ = std::clamp(i, 0, int(palette.size()) - 1);
}

void PaintingCanvas::setBrushSize(int i) {
  if (!brushSizes.empty()) brush_ = std::clamp(i, 0, int(brushSizes.size()) - 1);
}

Rgba8 PaintingCanvas::currentColor() const {
  return palette.empty() ? Rgba8{0, 0, 0, 255} : palette[std::clamp(colour_, 0, int(palette.size()) - 1)];
}

PaintSurface& PaintingCanvas::surface() {
  if (!surface_) surface_ = std::make_unique<PaintSurface>(canvasWidth, canvasHeight, paper);
  return *surface_;
}

void PaintingCanvas::awake() {
  surface();
  show();
}

void PaintingCanvas::show() {
  renderer_ = object().get<SpriteRenderer>();
  if (!renderer_) return;
  renderer_->sprite = surface().picture();
  // The outline is a layer of its own over the paint, drawn from the page's
  // picture as it is: a composited copy would be one more page of pixels.
  SceneObject* layer = object().find(kOutlineLayer);
  if (!layer) layer = &engine().create(kOutlineLayer, &object());
  auto* outline = layer->get<SpriteRenderer>();
  if (!outline) outline = &layer->add<SpriteRenderer>();
  outline->sprite = surface().outline();
  outline->pixelsPerUnit = renderer_->pixelsPerUnit;
  outline->sortingOrder = renderer_->sortingOrder;
  outline->color = renderer_->color;
}

void PaintingCanvas::setPage(PictureRef outline) {
  surface().setOutline(std::move(outline));
  stroking_ = false;
  fingers_.clear();
  show();
}

bool PaintingCanvas::undo() {
  stroking_ = false;
  fingers_.clear();
  const bool undone = surface().undo();
  reportAreas();
  show();
  return undone;
}

bool PaintingCanvas::redo() {
  stroking_ = false;
  fingers_.clear();
  const bool redone = surface().redo();
  reportAreas();
  show();
  return redone;
}

void PaintingCanvas::clear() {
  stroking_ = false;
  fingers_.clear();
  surface().clear();
  show();
}

void PaintingCanvas::setStickerIndex(int i) {
  if (!stickers.empty()) sticker_ = std::clamp(i, 0, int(stickers.size()) - 1);
}

PictureRef PaintingCanvas::sticker() {
  if (stickers.empty()) return nullptr;
  return resources().picture(stickers[std::size_t(std::clamp(sticker_, 0, int(stickers.size()) - 1))]);
}

PictureRef PaintingCanvas::screenshot(int mode) {
  PaintSurface& s = surface();
  if (mode != 1) return s.composite();
  auto shot = std::make_shared<Picture>("paint/screenshot", 0, 0);
  shot->width = s.width();
  shot->height = s.height();
  shot->rgba = s.picture()->rgba;  // the paint is opaque
  return shot;
}

bool PaintingCanvas::canvasPoint(Vec2 screen, Vec2& pixel) const {
  Camera* cam = Camera::main(engine());
  if (!cam || !surface_) return false;
  const float ppu = renderer_ ? renderer_->pixelsPerUnit : 100.f;
  const Vec2 local = object().worldToLocal(cam->screenToWorld(screen).xy());
  pixel = {local.x * ppu + surface_->width() / 2.f, surface_->height() / 2.f - local.y * ppu};
  return pixel.x >= 0 && pixel.y >= 0 && pixel.x < float(surface_->width()) &&
         pixel.y < float(surface_->height());
}

Vec3 PaintingCanvas::worldPoint(Vec2 pixel) const {
  const float ppu = renderer_ ? renderer_->pixelsPerUnit : 100.f;
  const float w = surface_ ? float(surface_->width()) : 0.f, h = surface_ ? float(surface_->height()) : 0.f;
  const Vec2 world = object().localToWorld({(pixel.x - w / 2) / ppu, (h / 2 - pixel.y) / ppu});
  return {world.x, world.y, object().position().z};
}

void PaintingCanvas::onDisable() {
  if (stroking_) surface().endStep();
  stroking_ = false;
  fingers_.clear();
}

void PaintingCanvas::update() {
  paintTouch();
  reportAreas();
  if (renderer_) renderer_->sprite = surface().picture();
}

float PaintingCanvas::radius() const {
  return brushSizes.empty() ? 10.f : brushSizes[std::clamp(brush_, 0, int(brushSizes.size()) - 1)];
}

void PaintingCanvas::press(Finger& f, Vec2 screen) {
  PaintSurface& s = surface();
  Vec2 p;
  canvasPoint(screen, p);
  f.painting = true;
  f.last = p;
  lastWorld_ = worldPoint(p);
  if (onToolUsed) onToolUsed(tool_);
  switch (tool_) {
    case PaintTool::Fill:
      s.floodFill(int(std::floor(p.x)), int(std::floor(p.y)), currentColor());
      return;
    case PaintTool::Stamp:
      if (const PictureRef picture = sticker()) s.stamp(*picture, p, radius() * stickerScale);
      return;
    case PaintTool::Brush:
    case PaintTool::Eraser:
      if (!stroking_) s.beginStep();
      stroking_ = true;
      s.strokeSegment(p, p, radius(), tool_ == PaintTool::Eraser ? paper : currentColor());
      return;
  }
}

void PaintingCanvas::paintTo(Finger& f, Vec2 p) {
  if (tool_ != PaintTool::Brush && tool_ != PaintTool::Eraser) return;
  if (p.x == f.last.x && p.y == f.last.y) return;
  // The segment from the last point joins a fast finger's samples into one
  // unbroken line, however far apart they are.
  surface().strokeSegment(f.last, p, radius(), tool_ == PaintTool::Eraser ? paper : currentColor());
  f.last = p;
  lastWorld_ = worldPoint(p);
}

void PaintingCanvas::follow(Finger& f, const std::vector<Vec2>& screenPoints) {
  for (Vec2 screen : screenPoints) {
    // Off the page the point is still followed, so a line leaving the edge reaches it.
    Vec2 p;
    canvasPoint(screen, p);
    paintTo(f, p);
  }
}

void PaintingCanvas::endStroke() {
  for (const Finger& f : fingers_)
    if (f.painting) return;
  if (stroking_) surface().endStep();
  stroking_ = false;
}

void PaintingCanvas::paintTouch() {
  const Input& in = input();
  const double now = time().unscaledTime;
  if (gesture_) {
    // Until every finger of the gesture has lifted.
    gesture_ = std::any_of(in.touches().begin(), in.touches().end(), [](const Touch& t) {
      return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
    return;
  }
  // In the tracker's order, so a finger lifted in this frame has gone before
  // the press that follows it in the same frame is seen.
  for (const Touch& t : in.touches()) {
    if (t.phase == TouchPhase::Began) {
      // A press on a button, the palette or any UI element is not paint.
      Vec2 p;
      if (engine().events().raycast(t.position) || t.samples.empty() || !canvasPoint(t.samples.front(), p))
        continue;
      Finger f;
      f.id = t.fingerId;
      f.since = now;
      const bool another =
          std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& g) { return g.painting; });
      if (another) {
        f.held = t.samples;
      } else {
        press(f, t.samples.front());
        follow(f, {t.samples.begin() + 1, t.samples.end()});
      }
      fingers_.push_back(std::move(f));
      continue;
    }
    auto it =
        std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == t.fingerId; });
    if (it == fingers_.end()) continue;
    Finger& f = *it;
    if (f.painting)
      follow(f, t.samples);
    else
      f.held.insert(f.held.end(), t.samples.begin(), t.samples.end());
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) continue;
    if (!f.painting && !f.held.empty()) {
      // Lifted before the two made a gesture: a press of its own after all.
      press(f, f.held.front());
      follow(f, {f.held.begin() + 1, f.held.end()});
    }
    fingers_.erase(it);
    endStroke();
  }
  const bool painting =
      std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.painting; });
  if (!painting && !fingers_.empty()) {
    // The painting finger lifted while the next was already down: that one paints now, from its press.
    Finger& f = fingers_.front();
    std::vector<Vec2> held = std::move(f.held);
    f.held.clear();
    if (!held.empty()) {
      press(f, held.front());
      follow(f, {held.begin() + 1, held.end()});
    }
  }
  if (fingers_.size() >= 2) {
    double together = 0;
    for (const Finger& f : fingers_) together = std::max(together, f.since);
    if (now - together + 1e-6 >= kGestureSeconds) {  // a hair of slack for summed frame steps
      // A pinch: what the fingers began was not meant as paint.
      PaintSurface& s = surface();
      if (stroking_) {
        s.endStep();
        s.undo();
        s.forgetRedo();
      }
      s.takeTouchedRegions();
      stroking_ = false;
      fingers_.clear();
      gesture_ = true;
    }
  }
}

void PaintingCanvas::reportAreas() {
  if (!surface_) return;
  for (int region : surface_->takeTouchedRegions()) {
    const int full = surface_->regionArea(region), filled = surface_->regionPainted(region);
    const float share = full > 0 ? float(filled) * 100.f / float(full) : 0.f;
    // A listener may add listeners; walk a copy.
    const auto listeners = listeners_;
    for (const AreaPainted& l : listeners) l(full, filled, share, lastWorld_);
  }
}

}  // namespace wumbly
