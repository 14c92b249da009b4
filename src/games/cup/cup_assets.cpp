#include "games/cup/cup_assets.h"

#include <cmath>

#include "assets/asset_registry.h"
#include "assets/drawing_kit.h"
#include "assets/synth_mix.h"
#include "games/kit/progress_bar.h"

namespace wumbly {

namespace {

using namespace kit;
namespace pal = kit::palette;

// Picture pixels per layout unit.
constexpr float kPx = 1.2f;

// An upside-down plastic cup: narrow on top, a thick rolled rim at the foot,
// a white band and a yellow star. Every cup shows the same picture, so none
// gives the ball away.
void drawCup(Picture& pic) {
  CanvasPainter p(pic);
  const float w = float(pic.width), h = float(pic.height);
  const float top = h * 0.05f, foot = h * 0.9f;
  const Shape body =
      Shape::polygon({{w * 0.22f, top}, {w * 0.78f, top}, {w * 0.95f, foot}, {w * 0.05f, foot}})
          .rounded(w * 0.02f);
  glossy(p, body, pal::red, w * 0.015f);
  // The white band round the middle, following the cup's slope.
  const Shape band = intersect(body, Shape::roundedRect(0, h * 0.42f, w, h * 0.12f, 0));
  p.fill(band, Paint::vertical(h * 0.42f, pal::white, h * 0.54f, hex(0xF1E6E6)));
  const Shape star = Shape::star({w * 0.5f, h * 0.28f}, w * 0.1f, w * 0.045f, 5, -90);
  sticker(p, star, pal::yellow, darker(pal::red, 0.35f), w * 0.012f);
  // The rolled rim the cup stands on.
  const Shape rim = Shape::roundedRect(w * 0.02f, h * 0.86f, w * 0.96f, h * 0.12f, h * 0.06f);
  p.fill(rim.rounded(w * 0.01f), darker(pal::red, 0.45f));
  p.fill(rim, Paint::vertical(h * 0.86f, lighter(pal::red, 0.15f), h * 0.98f, darker(pal::red, 0.2f)));
  p.fill(intersect(rim, Shape::roundedRect(w * 0.08f, h * 0.875f, w * 0.6f, h * 0.025f, h * 0.012f)),
         hex(0xFFFFFF, 0.45f));
}

// The ball: a shiny yellow toy ball with a blue stripe.
void drawBall(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  const Vec2 c{s / 2, s / 2};
  const Shape ball = Shape::circle(c, s * 0.46f);
  p.fill(ball.rounded(s * 0.015f), hex(0xC98A00));
  p.fill(ball, Paint::radial({s * 0.38f, s * 0.32f}, s * 0.7f, hex(0xFFF3A0), hex(0xF5B700)));
  const Shape stripe = intersect(ball, Shape::arc({c.x, c.y - s * 0.95f}, s * 1.05f, 60, 120, s * 0.13f));
  p.fill(stripe, pal::blue);
  p.fill(Shape::ellipse({s * 0.36f, s * 0.28f}, s * 0.12f, s * 0.07f), hex(0xFFFFFF, 0.75f), 3.f);
}

// Drawn solid with a soft edge; the scene shows it faint, through the image's colour.
void drawShadow(Picture& pic) {
  CanvasPainter p(pic);
  // A round blot the scene stretches flat: a circle's edge is soft all round.
  const float s = float(pic.width);
  p.fill(Shape::circle({s / 2, s / 2}, s * 0.34f), hex(0x3A2414), s * 0.2f);
}

// A cosy room: papered wall above, a wooden table in front with its planks
// running across, where the cups stand. Only straight bands, so it looks the
// same stretched over a wide screen or a tall phone.
void drawRoom(Picture& pic) {
  CanvasPainter p(pic);
  const float w = float(pic.width), h = float(pic.height);
  const float edge = h * 0.5f, front = h * 0.9f;
  p.fill(Shape::roundedRect(0, 0, w, edge, 0), Paint::vertical(0, hex(0xBFE8F2), edge, hex(0xE2F5F8)));
  // Striped wallpaper and a rail along the wall: lines that stretch cleanly to any screen shape.
  for (int k = 0; k < 16; ++k)
    p.fill(Shape::roundedRect(w * (float(k) + 0.25f) / 16.f, 0, w / 32.f, edge, 0), hex(0xFFFFFF, 0.35f));
  p.fill(Shape::roundedRect(0, edge * 0.82f, w, edge * 0.05f, 0), hex(0x8ECFDF));
  const Color wood = hex(0xD9995B);
  p.fill(Shape::roundedRect(0, edge, w, front - edge, 0),
         Paint::vertical(edge, lighter(wood, 0.1f), front, wood));
  for (int k = 1; k < 4; ++k) {
    const float y = edge + (front - edge) * float(k) / 4.f;
    p.fill(Shape::roundedRect(0, y - 1, w, 2.5f, 0), hex(0x9C6236, 0.35f));
  }
  p.fill(Shape::roundedRect(0, edge - 2, w, 5, 0), hex(0xFFFFFF, 0.35f));
  p.fill(Shape::roundedRect(0, front, w, h - front, 0),
         Paint::vertical(front, hex(0xA4673A), h, hex(0x7C4A28)));
}

SoundClip cupMove(const std::string& name) {
  // The soft hollow "tock" of a plastic cup lifted off or set down on wood.
  Mix s(0.22);
  s.add({0, 0.16, 470, 330, 1.0, Wave::Sine, 0.001, 0.04, 0, 0.7});
  s.add({0, 0.06, 1250, 900, 0.35, Wave::Sine, 0.001, 0.012, 0});
  s.noise(0, 0.03, 2600, 1500, 0.5, 0.9);
  return s.finish(name, 0.03);
}

SoundClip cupMix(const std::string& name) {
  // The swish of cups sliding over the table.
  Mix s(0.4);
  s.noise(0, 0.38, 700, 2400, 1.0, 2.2);
  s.noise(0.04, 0.3, 350, 900, 0.5, 1.5);
  return s.finish(name, 0.05);
}

}  // namespace

void addCupAssets(AssetRegistry& assets) {
  auto units = [](float u) { return int(u * kPx); };
  assets.addPicture(drawnRecipe("cup/background", 960, 540, drawRoom));
  assets.addPicture(drawnRecipe("cup/cup", units(380), units(440), drawCup));
  assets.addPicture(drawnRecipe("cup/ball", units(170), units(170), drawBall));
  assets.addPicture(drawnRecipe("cup/shadow", 128, 128, drawShadow));
  addProgressBarPictures(assets);
  assets.addClip("cup/move", [] { return cupMove("cup/move"); });
  assets.addClip("cup/mix", [] { return cupMix("cup/mix"); });
}

}  // namespace wumbly
