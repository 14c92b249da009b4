#include "app/turn_sign.h"

#include "assets/canvas_painter.h"
#include "assets/drawing_kit.h"
#include "platform/ui/screen.h"

namespace wumbly {

bool waitsForTurn(const Screen& screen) {
  const Orientation o = screen.orientation();
  const bool wantsPortrait = o == Orientation::Portrait || o == Orientation::PortraitUpsideDown;
  const int w = screen.width(), h = screen.height();
  if (w == h || w <= 0 || h <= 0) return false;
  return wantsPortrait != (h > w);
}

namespace {

// A phone, `w` x `h`, centred on `c`: a light body with a dark screen.
void phone(CanvasPainter& p, Vec2 c, float w, float h, Color body) {
  const float r = std::min(w, h) * 0.14f;
  p.fill(Shape::roundedRect(c.x - w / 2, c.y - h / 2, w, h, r), body);
  const float rim = std::min(w, h) * 0.09f;
  p.fill(Shape::roundedRect(c.x - w / 2 + rim, c.y - h / 2 + rim, w - 2 * rim, h - 2 * rim, r * 0.5f),
         kit::hex(0x1E2A3A));
}

}  // namespace

PictureRef turnSignPicture(int size) {
  auto pic = std::make_shared<Picture>("turn_sign", size, size);
  CanvasPainter p(*pic);
  const float s = float(size);
  // The upright phone, faint: how it is held now.
  phone(p, {s * 0.30f, s * 0.50f}, s * 0.22f, s * 0.40f, kit::withAlpha(kit::hex(0xFFFFFF), 0.45f));
  // The phone on its side, bright: how it wants to be held.
  phone(p, {s * 0.62f, s * 0.66f}, s * 0.40f, s * 0.22f, kit::hex(0xFFFFFF));
  // The turn, a quarter circle with its head at the end.
  const Vec2 centre{s * 0.46f, s * 0.50f};
  const float radius = s * 0.28f, width = s * 0.045f;
  p.fill(Shape::arc(centre, radius, 200, 290, width), kit::palette::yellow);
  const Vec2 tip = kit::polar(centre, radius, 300);
  const Vec2 back = kit::polar(centre, radius, 278);
  const Vec2 along{tip.x - back.x, tip.y - back.y};
  const Vec2 across{-along.y * 0.9f, along.x * 0.9f};
  p.fill(Shape::polygon({{tip.x + along.x * 0.6f, tip.y + along.y * 0.6f},
                         {back.x + across.x, back.y + across.y},
                         {back.x - across.x, back.y - across.y}}),
         kit::palette::yellow);
  return pic;
}

}  // namespace wumbly
