#include "platform/paint/painting_canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/render_components.h"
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
  if (renderer_) renderer_->sprite = surface().picture();
}

void PaintingCanvas::setPage(PictureRef outline) {
  surface().setOutline(std::move(outline));
  stroking_ = false;
  show();
}

bool PaintingCanvas::undo() {
  stroking_ = false;
  const bool undone = surface().undo();
  reportAreas();
  show();
  return undone;
}

void PaintingCanvas::clear() {
  stroking_ = false;
  surface().clear();
  show();
}

PictureRef PaintingCanvas::screenshot(int mode) {
  PaintSurface& s = surface();
  auto shot = std::make_shared<Picture>("paint/screenshot", s.width(), s.height());
  if (mode == 1) {
    for (int y = 0; y < s.height(); ++y)
      for (int x = 0; x < s.width(); ++x) {
        const Rgba8 p = s.paint(x, y);
        std::uint8_t* out = shot->pixel(x, y);
        out[0] = p.r, out[1] = p.g, out[2] = p.b, out[3] = 255;
      }
  } else {
    shot->rgba = s.picture()->rgba;
  }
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
  finger_ = -1;
}

void PaintingCanvas::update() {
  paintTouch();
  reportAreas();
  if (renderer_) renderer_->sprite = surface().picture();
}

void PaintingCanvas::paintTouch() {
  const Input& in = input();
  PaintSurface& s = surface();
  if (in.touchCount() >= 2) {
    // A pinch: what the first finger began was not meant as paint.
    if (stroking_) {
      s.endStep();
      s.undo();
      s.takeTouchedRegions();
    }
    stroking_ = false;
    gesture_ = true;
    return;
  }
  if (in.touchCount() == 0) {
    if (stroking_) s.endStep();
    stroking_ = false;
    gesture_ = false;
    finger_ = -1;
    return;
  }
  if (gesture_) return;  // until every finger of the gesture has lifted
  const Touch& t = in.touch(0);
  if (t.phase == TouchPhase::Began) {
    if (stroking_) s.endStep();
    stroking_ = false;
    finger_ = -1;
    // A press on a button, the palette or any UI element is not paint.
    if (engine().events().raycast(t.position)) return;
    Vec2 p;
    if (!canvasPoint(t.position, p)) return;
    finger_ = t.fingerId;
    lastWorld_ = worldPoint(p);
    if (tool_ == PaintTool::Fill) {
      s.floodFill(int(std::floor(p.x)), int(std::floor(p.y)), currentColor());
      finger_ = -1;
      return;
    }
    s.beginStep();
    stroking_ = true;
    last_ = p;
    s.strokeSegment(p, p, brushSizes.empty() ? 10.f : brushSizes[brush_],
                    tool_ == PaintTool::Eraser ? paper : currentColor());
    return;
  }
  if (!stroking_ || t.fingerId != finger_) return;
  if (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Ended) {
    // The segment from the last point joins a fast finger's frames into
    // one unbroken line, however far apart they are. Off the page the
    // point is still followed, so a line leaving the edge reaches it.
    Vec2 p;
    canvasPoint(t.position, p);
    if (p.x != last_.x || p.y != last_.y) {
      s.strokeSegment(last_, p, brushSizes.empty() ? 10.f : brushSizes[brush_],
                      tool_ == PaintTool::Eraser ? paper : currentColor());
      lastWorld_ = worldPoint(p);
      last_ = p;
    }
  }
  if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
    s.endStep();
    stroking_ = false;
    finger_ = -1;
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
