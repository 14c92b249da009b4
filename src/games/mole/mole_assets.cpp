#include "games/mole/mole_assets.h"

#include <cmath>

#include "assets/asset_registry.h"
#include "assets/drawing_kit.h"
#include "assets/synth_mix.h"
#include "games/kit/progress_bar.h"

namespace wumbly {

namespace {

using namespace kit;
namespace pal = kit::palette;

// Picture pixels per layout unit: sharp on a large tablet without wasting memory.
constexpr float kPx = 1.5f;

const Color kFur = hex(0x8A5A3B), kFurDark = hex(0x5E3A24), kMuzzle = hex(0xF0CFA8), kBelly = hex(0xD9A878),
            kNose = hex(0xFF7A9A), kPaw = hex(0xF4A6A0), kDirt = hex(0xA8713F), kDirtLight = hex(0xC98E55),
            kDirtDark = hex(0x7A4E2A), kGrass = hex(0x5CC25A), kGrassDark = hex(0x3E9E45);

// The mole's round body: a dome with straight sides, cut off flat below where
// the mound always hides it.
Shape moleBody(float w, float h) {
  return unite(Shape::circle({w * 0.5f, h * 0.40f}, w * 0.42f),
               Shape::roundedRect(w * 0.08f, h * 0.40f, w * 0.84f, h * 0.60f, w * 0.05f));
}

void drawFur(CanvasPainter& p, float w, float h) {
  const Shape body = moleBody(w, h);
  p.fill(body.rounded(w * 0.022f), kFurDark);
  p.fill(body, Paint::radial({w * 0.4f, h * 0.2f}, h * 0.9f, lighter(kFur, 0.22f), darker(kFur, 0.12f)));
  p.fill(Shape::ellipse({w * 0.5f, h * 0.80f}, w * 0.28f, h * 0.26f), kBelly, 2.f);
  // A glossy sheen on the crown of the head, like a plush toy's.
  p.fill(intersect(body, Shape::ellipse({w * 0.42f, h * 0.12f}, w * 0.22f, h * 0.07f)), hex(0xFFFFFF, 0.25f),
         3.f);
}

void drawSnout(CanvasPainter& p, float w, float h) {
  p.fill(Shape::ellipse({w * 0.26f, h * 0.46f}, w * 0.07f, h * 0.035f), hex(0xFF8FA8, 0.55f), 3.f);
  p.fill(Shape::ellipse({w * 0.74f, h * 0.46f}, w * 0.07f, h * 0.035f), hex(0xFF8FA8, 0.55f), 3.f);
  p.fill(Shape::ellipse({w * 0.5f, h * 0.455f}, w * 0.21f, h * 0.105f), kMuzzle);
  // Whiskers, three a side.
  for (int side : {-1, 1})
    for (int k = 0; k < 3; ++k) {
      const float y = h * (0.44f + 0.03f * float(k));
      p.fill(Shape::segment({w * (0.5f + side * 0.2f), y},
                            {w * (0.5f + side * 0.4f), y + h * 0.02f * float(k - 1)}, w * 0.012f),
             hex(0x3A2416, 0.7f));
    }
  // The big pink nose.
  const Shape nose = Shape::ellipse({w * 0.5f, h * 0.405f}, w * 0.085f, h * 0.055f);
  p.fill(nose.rounded(w * 0.012f), darker(kNose, 0.35f));
  p.fill(nose, Paint::vertical(h * 0.35f, lighter(kNose, 0.2f), h * 0.46f, kNose));
  p.fill(Shape::ellipse({w * 0.475f, h * 0.385f}, w * 0.03f, h * 0.015f), hex(0xFFFFFF, 0.8f));
}

void drawTeeth(CanvasPainter& p, float w, float h, float drop) {
  for (int side : {-1, 1}) {
    const Shape tooth = Shape::roundedRect(w * (0.5f + (side < 0 ? -0.065f : 0.005f)), h * (0.485f + drop),
                                           w * 0.06f, h * 0.065f, w * 0.015f);
    p.fill(tooth.rounded(w * 0.008f), hex(0x8C6A55));
    p.fill(tooth, pal::white);
  }
}

void drawMole(Picture& pic) {
  CanvasPainter p(pic);
  const float w = float(pic.width), h = float(pic.height);
  drawFur(p, w, h);
  // Bright happy eyes with a spark each.
  for (float x : {0.355f, 0.645f}) {
    p.fill(Shape::ellipse({w * x, h * 0.29f}, w * 0.06f, h * 0.06f), pal::ink);
    p.fill(Shape::circle({w * (x - 0.018f), h * 0.272f}, w * 0.02f), pal::white);
  }
  drawSnout(p, w, h);
  p.fill(Shape::arc({w * 0.5f, h * 0.45f}, w * 0.07f, 30, 150, w * 0.018f), hex(0x5E3A24));
  drawTeeth(p, w, h, 0);
}

// The same mole, knocked: crossed eyes, its tongue out and a bump on its head.
void drawKnocked(Picture& pic) {
  CanvasPainter p(pic);
  const float w = float(pic.width), h = float(pic.height);
  drawFur(p, w, h);
  for (float x : {0.355f, 0.645f}) {
    const float d = w * 0.05f, cy = h * 0.29f;
    p.fill(unite(Shape::segment({w * x - d, cy - d}, {w * x + d, cy + d}, w * 0.028f),
                 Shape::segment({w * x - d, cy + d}, {w * x + d, cy - d}, w * 0.028f)),
           pal::ink);
  }
  // A bump on the crown, glowing red.
  const Shape bump = Shape::ellipse({w * 0.6f, h * 0.045f}, w * 0.1f, h * 0.05f);
  p.fill(bump.rounded(w * 0.01f), darker(pal::red, 0.3f));
  p.fill(bump, Paint::radial({w * 0.58f, h * 0.03f}, w * 0.1f, lighter(pal::red, 0.35f), pal::red));
  drawSnout(p, w, h);
  // A wobbly open mouth with the tongue lolling out.
  const Shape mouth = Shape::ellipse({w * 0.5f, h * 0.52f}, w * 0.08f, h * 0.045f);
  p.fill(mouth, hex(0x5A1E1E));
  p.fill(Shape::ellipse({w * 0.54f, h * 0.56f}, w * 0.045f, h * 0.04f).rounded(w * 0.006f),
         darker(kNose, 0.2f));
  p.fill(Shape::ellipse({w * 0.54f, h * 0.56f}, w * 0.045f, h * 0.04f), kNose);
  drawTeeth(p, w, h, -0.01f);
}

// The inside of the hole, with the back half of its rim of dug earth.
void drawHoleBack(Picture& pic) {
  CanvasPainter p(pic);
  const float w = float(pic.width), h = float(pic.height);
  const Vec2 c{w * 0.5f, h * 0.5f};
  p.fill(Shape::ellipse(c, w * 0.47f, h * 0.45f), Paint::vertical(0, kDirtLight, h, kDirt));
  p.fill(Shape::ellipse({c.x, c.y + h * 0.03f}, w * 0.39f, h * 0.32f),
         Paint::vertical(c.y - h * 0.32f, hex(0x1A0F08), c.y + h * 0.35f, hex(0x4A2C18)));
}

// The front of the mound: the near half of the rim and the heap of earth
// below it, which hides the mole's lower half. Tufts of grass at its foot.
void drawHoleFront(Picture& pic) {
  CanvasPainter p(pic);
  const float w = float(pic.width), h = float(pic.height);
  // In this picture the opening's centre line is the top edge.
  const Shape opening = Shape::ellipse({w * 0.5f, h * 0.03f}, w * 0.39f, h * 0.32f);
  const Shape heap = unite(Shape::ellipse({w * 0.5f, 0}, w * 0.47f, h * 0.45f),
                           Shape::ellipse({w * 0.5f, h * 0.4f}, w * 0.5f, h * 0.58f));
  const Shape front = intersect(subtract(heap, opening), Shape::roundedRect(0, h * 0.03f, w, h, 0));
  p.shadow(front, {0, h * 0.04f}, h * 0.06f, {0, 0, 0, 0.25f});
  p.fill(front, Paint::vertical(0, kDirtLight, h, kDirtDark));
  // The lit lip of the rim.
  p.fill(intersect(front, subtract(opening.rounded(h * 0.09f), opening)), hex(0xE2AE72, 0.8f), 2.f);
  // Pebbles in the earth.
  const Vec2 pebbles[] = {{0.3f, 0.55f}, {0.62f, 0.7f}, {0.45f, 0.82f}, {0.75f, 0.5f}};
  for (Vec2 q : pebbles)
    p.fill(Shape::ellipse({w * q.x, h * q.y}, w * 0.02f, h * 0.04f), hex(0x6B4323, 0.6f));
  // Grass tufts at both sides of the mound's foot.
  for (float x : {0.1f, 0.88f})
    for (int k = -1; k <= 1; ++k) {
      const Vec2 root{w * (x + 0.02f * float(k)), h * 0.98f};
      const Vec2 tip{root.x + w * 0.03f * float(k), h * (0.6f + 0.08f * float(k * k))};
      p.fill(Shape::polygon({{root.x - w * 0.018f, root.y}, tip, {root.x + w * 0.018f, root.y}}),
             Paint::vertical(tip.y, kGrass, root.y, kGrassDark));
    }
}

// Two paws gripping the rim, claws over the edge: the mole is all the way out.
void drawPaws(Picture& pic) {
  CanvasPainter p(pic);
  const float w = float(pic.width), h = float(pic.height);
  for (float x : {0.25f, 0.75f}) {
    const Shape paw = Shape::ellipse({w * x, h * 0.45f}, w * 0.085f, h * 0.34f);
    p.fill(paw.rounded(w * 0.008f), darker(kPaw, 0.35f));
    p.fill(paw, Paint::vertical(h * 0.1f, lighter(kPaw, 0.2f), h * 0.8f, kPaw));
    for (int k = -1; k <= 1; ++k) {
      const Vec2 base{w * (x + 0.05f * float(k)), h * 0.7f};
      const Shape claw =
          Shape::polygon({{base.x - w * 0.016f, base.y}, {base.x, h * 0.97f}, {base.x + w * 0.016f, base.y}});
      p.fill(claw.rounded(w * 0.004f), hex(0xFFF6E8));
    }
  }
}

void drawStars(Picture& pic) {
  CanvasPainter p(pic);
  const float w = float(pic.width), h = float(pic.height);
  // The path the stars circle on, faint, then the stars.
  p.stroke(Shape::ellipse({w * 0.5f, h * 0.55f}, w * 0.4f, h * 0.28f), w * 0.012f, hex(0xFFFFFF, 0.6f));
  const Vec2 at[] = {{0.16f, 0.5f}, {0.5f, 0.78f}, {0.84f, 0.45f}};
  for (Vec2 q : at) {
    const Shape s = Shape::star({w * q.x, h * q.y}, h * 0.22f, h * 0.1f, 5, -90);
    p.fill(s.rounded(w * 0.01f), hex(0xE08A00));
    p.fill(s, Paint::vertical(h * (q.y - 0.2f), hex(0xFFF27A), h * (q.y + 0.2f), pal::yellow));
  }
}

// A bright "bang!" burst where the hammer lands.
void drawPow(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  const Vec2 c{s / 2, s / 2};
  const Shape outer = Shape::star(c, s * 0.48f, s * 0.3f, 10, -90);
  p.fill(outer, hex(0xFF9F1C));
  p.fill(Shape::star(c, s * 0.38f, s * 0.23f, 10, -72), pal::yellow);
  p.fill(Shape::circle(c, s * 0.14f), hex(0xFFFFFF, 0.9f), 4.f);
}

// A squeaky toy mallet: a red barrel head with yellow caps on a wooden handle.
void drawHammer(Picture& pic) {
  CanvasPainter p(pic);
  const float w = float(pic.width), h = float(pic.height);
  const Shape handle = Shape::roundedRect(w * 0.4f, h * 0.25f, w * 0.2f, h * 0.73f, w * 0.09f);
  p.fill(handle.rounded(w * 0.02f), hex(0x7A4A22));
  p.fill(handle, Paint::linear({w * 0.4f, 0}, hex(0xE8B36A), {w * 0.6f, 0}, hex(0xB97A3C)));
  p.fill(Shape::roundedRect(w * 0.38f, h * 0.8f, w * 0.24f, h * 0.1f, w * 0.06f), pal::blue);
  const Shape head = Shape::roundedRect(w * 0.08f, h * 0.03f, w * 0.84f, h * 0.24f, w * 0.12f);
  glossy(p, head, pal::red);
  for (float x : {0.08f, 0.8f})
    p.fill(Shape::roundedRect(w * x, h * 0.03f, w * 0.12f, h * 0.24f, w * 0.06f), pal::yellow);
}

// A freshly mown lawn in soft stripes. Only bands run across it, so it
// looks the same stretched over a wide screen or a tall phone.
void drawLawn(Picture& pic) {
  CanvasPainter p(pic);
  const float w = float(pic.width), h = float(pic.height);
  p.fill(Shape::roundedRect(0, 0, w, h, 0), Paint::vertical(0, hex(0x9BE07F), h, hex(0x5DBF58)));
  for (int i = 0; i < 7; ++i)
    p.fill(Shape::roundedRect(-10, h * (float(i) + 0.5f) / 7.f, w + 20, h / 14.f, 0), hex(0xFFFFFF, 0.08f),
           6.f);
}

SoundClip moleUp(const std::string& name) {
  // A quick rising "bloop" and a puff of earth: up it pops.
  Mix s(0.3);
  s.add({0, 0.18, 260, 820, 1.0, Wave::Sine, 0.003, 0.09, 0, 0.4});
  s.add({0.02, 0.12, 520, 1640, 0.25, Wave::Sine, 0.003, 0.05, 0});
  s.noise(0, 0.12, 900, 2600, 0.5, 1.2);
  return s.finish(name, 0.03);
}

SoundClip moleBonk(const std::string& name) {
  // A squeaky toy hammer: a hollow bonk and the squeak of its rubber head.
  Mix s(0.34);
  s.add({0, 0.16, 240, 95, 1.0, Wave::Sine, 0.001, 0.05, 0, 0.6});
  s.add({0, 0.05, 900, 500, 0.5, Wave::Sine, 0.001, 0.015, 0});
  s.add({0.05, 0.08, 1300, 2300, 0.35, Wave::Sine, 0.01, 0, 0});
  s.add({0.13, 0.18, 2300, 1400, 0.35, Wave::Sine, 0.005, 0.1, 0});
  s.noise(0, 0.04, 2500, 1500, 0.6, 0.8);
  return s.finish(name, 0.04);
}

}  // namespace

void addMoleAssets(AssetRegistry& assets) {
  auto units = [](float u) { return int(u * kPx); };
  assets.addPicture(drawnRecipe("mole/background", 960, 540, drawLawn));
  assets.addPicture(drawnRecipe("mole/mole", units(220), units(250), drawMole));
  assets.addPicture(drawnRecipe("mole/knocked", units(220), units(250), drawKnocked));
  assets.addPicture(drawnRecipe("mole/hole_back", units(320), units(130), drawHoleBack));
  assets.addPicture(drawnRecipe("mole/hole_front", units(320), units(130), drawHoleFront));
  assets.addPicture(drawnRecipe("mole/paws", units(320), units(80), drawPaws));
  assets.addPicture(drawnRecipe("mole/stars", units(220), units(90), drawStars));
  assets.addPicture(drawnRecipe("mole/pow", units(190), units(190), drawPow));
  assets.addPicture(drawnRecipe("mole/hammer", units(110), units(280), drawHammer));
  addProgressBarPictures(assets);
  assets.addClip("mole/up", [] { return moleUp("mole/up"); });
  assets.addClip("mole/bonk", [] { return moleBonk("mole/bonk"); });
}

}  // namespace wumbly
