#include "games/shapes/shape_pictures.h"

#include <cmath>

#include "assets/asset_registry.h"
#include "assets/drawing_kit.h"

namespace wumbly {

namespace {

using namespace kit;
namespace pal = kit::palette;

constexpr int kPixels = 320;

enum class Outline {
  Circle,
  Square,
  Triangle,
  Star,
  Heart,
  Hexagon,
  Diamond,
  Moon,
  Cross,
  Arrow,
  HalfCircle
};
enum class Pattern { Plain, Dots, Stripes, Checks };

const Outline kOutlines[] = {Outline::Circle, Outline::Square,  Outline::Triangle,  Outline::Star,
                             Outline::Heart,  Outline::Hexagon, Outline::Diamond,   Outline::Moon,
                             Outline::Cross,  Outline::Arrow,   Outline::HalfCircle};
const char* const kOutlineIds[] = {"circle",  "square", "triangle", "star",  "heart",     "hexagon",
                                   "diamond", "moon",   "cross",    "arrow", "halfcircle"};

struct NamedColour {
  const char* id;
  std::uint32_t rgb;
};
// Eight colours a child names: one outline's four looks take four different ones.
const NamedColour kColours[] = {{"red", 0xF2545B},    {"blue", 0x3A86FF},   {"green", 0x3DBE5E},
                                {"yellow", 0xFFCE2E}, {"purple", 0x9B5DE5}, {"orange", 0xFF8C1A},
                                {"pink", 0xF15BB5},   {"teal", 0x1FB5A8}};
const char* const kPatternIds[] = {"plain", "dots", "stripes", "checks"};

struct ShapeLook {
  Outline outline;
  const NamedColour* colour;
  Pattern pattern;
};

ShapeLook lookOf(int index) {
  const int o = index / 4, v = index % 4;
  // Each look of an outline steps two colours on, so its four looks never
  // share one, and neighbouring outlines start from different colours.
  return {kOutlines[o], &kColours[(o * 3 + v * 2) % 8], Pattern(v)};
}

// The outline in a square of side `s`, centred, leaving room for a rim and a shadow.
Shape outlineShape(Outline o, float s) {
  const Vec2 c{s / 2, s / 2};
  const float r = s * 0.38f;
  switch (o) {
    case Outline::Circle:
      return Shape::circle(c, r);
    case Outline::Square:
      return Shape::roundedRect(c.x - r * 0.9f, c.y - r * 0.9f, r * 1.8f, r * 1.8f, r * 0.12f);
    case Outline::Triangle:
      return Shape::regularPolygon({c.x, c.y + r * 0.14f}, r * 1.1f, 3, 0).rounded(s * 0.01f);
    case Outline::Star:
      return Shape::star({c.x, c.y + r * 0.05f}, r * 1.08f, r * 0.46f, 5, 0).rounded(s * 0.008f);
    case Outline::Heart:
      return Shape::heart({c.x, c.y + r * 0.05f}, r * 1.9f);
    case Outline::Hexagon:
      return Shape::regularPolygon(c, r * 1.02f, 6, 0);
    case Outline::Diamond:
      return Shape::polygon(
          {{c.x, c.y - r * 1.12f}, {c.x + r * 0.78f, c.y}, {c.x, c.y + r * 1.12f}, {c.x - r * 0.78f, c.y}});
    case Outline::Moon:
      return subtract(Shape::circle(c, r), Shape::circle({c.x + r * 0.55f, c.y - r * 0.25f}, r * 0.85f));
    case Outline::Cross: {
      const float a = r * 0.36f;
      return unite(Shape::roundedRect(c.x - a, c.y - r, 2 * a, 2 * r, a * 0.3f),
                   Shape::roundedRect(c.x - r, c.y - a, 2 * r, 2 * a, a * 0.3f));
    }
    case Outline::Arrow:
      return Shape::polygon({{c.x - r, c.y - r * 0.32f},
                             {c.x + r * 0.1f, c.y - r * 0.32f},
                             {c.x + r * 0.1f, c.y - r * 0.8f},
                             {c.x + r * 1.02f, c.y},
                             {c.x + r * 0.1f, c.y + r * 0.8f},
                             {c.x + r * 0.1f, c.y + r * 0.32f},
                             {c.x - r, c.y + r * 0.32f}});
    case Outline::HalfCircle:
      return intersect(Shape::circle({c.x, c.y + r * 0.45f}, r * 1.05f),
                       Shape::roundedRect(0, 0, s, c.y + r * 0.45f, 0));
  }
  return Shape::circle(c, r);
}

// A repeating pattern over the whole picture, as a distance (negative inside).
Shape patternShape(Pattern p, float s) {
  const Box all{0, 0, s, s};
  const float period = s * 0.13f;
  switch (p) {
    case Pattern::Plain:
      return Shape([](Vec2) { return 1e6f; }, all);
    case Pattern::Dots:
      return Shape(
          [period](Vec2 q) {
            // Rows offset by half a period: a honeycomb of spots.
            const float row = std::floor(q.y / period);
            const float x = q.x + (int(row) % 2 ? period / 2 : 0);
            const float dx = std::fmod(x, period) - period / 2, dy = std::fmod(q.y, period) - period / 2;
            return std::sqrt(dx * dx + dy * dy) - period * 0.26f;
          },
          all);
    case Pattern::Stripes:
      return Shape(
          [period](Vec2 q) {
            const float u = (q.x + q.y) * 0.70710678f;
            const float m = std::fmod(u + 1000 * period, period * 1.1f);
            return std::abs(m - period * 0.55f) - period * 0.24f;
          },
          all);
    case Pattern::Checks:
      return Shape(
          [period](Vec2 q) {
            const float cell = period * 1.2f;
            const float fx = std::fmod(q.x, cell), fy = std::fmod(q.y, cell);
            const bool on = (int(q.x / cell) + int(q.y / cell)) % 2 == 0;
            // Distance to the nearest cell edge, signed by the cell's colour.
            const float edge = std::min({fx, cell - fx, fy, cell - fy});
            return on ? -edge : edge;
          },
          all);
  }
  return Shape([](Vec2) { return 1e6f; }, all);
}

// The toy: a glossy, raised shape with its pattern in a lighter tone, as on the board.
void drawToy(Picture& pic, const ShapeLook& look) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  const Color base = hex(look.colour->rgb);
  const Shape body = outlineShape(look.outline, s);
  glossy(p, body, base, s * 0.018f);
  if (look.pattern != Pattern::Plain)
    p.fill(intersect(body.rounded(-s * 0.035f), patternShape(look.pattern, s)), lighter(base, 0.62f));
  // The gloss again over the pattern, so the toy keeps its shine.
  const Box b = body.bounds();
  const Shape shine = intersect(
      body.rounded(-s * 0.03f),
      Shape::ellipse({(b.x0 + b.x1) / 2, b.y0 + b.height() * 0.2f}, b.width() * 0.38f, b.height() * 0.16f));
  p.fill(shine, Paint::vertical(b.y0, {1, 1, 1, 0.45f}, b.y0 + b.height() * 0.38f, {1, 1, 1, 0.02f}), 1.5f);
}

// The drawing: the same shape flat, as drawn with a thick felt pen on paper.
void drawDrawing(Picture& pic, const ShapeLook& look) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  const Color base = hex(look.colour->rgb);
  const Shape body = outlineShape(look.outline, s);
  p.fill(body.rounded(s * 0.035f), pal::white);
  p.fill(body.rounded(s * 0.02f), darker(base, 0.55f));
  p.fill(body, base);
  if (look.pattern != Pattern::Plain)
    p.fill(intersect(body.rounded(-s * 0.02f), patternShape(look.pattern, s)), pal::white);
}

// The paper card the prompt sits on: plain and light, so both forms stand out on it.
void drawPromptCard(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width), m = s * 0.05f;
  const Shape card = Shape::roundedRect(m, m, s - 2 * m, s - 2 * m, s * 0.12f);
  p.shadow(card, {0, m * 0.3f}, m * 0.8f, {0, 0, 0, 0.25f});
  p.fill(card.rounded(m * 0.2f), hex(0xE9C48A));
  p.fill(card, Paint::vertical(m, pal::white, s - m, pal::cream));
  p.stroke(Shape::roundedRect(m * 2, m * 2, s - 4 * m, s - 4 * m, s * 0.09f), s * 0.008f, hex(0xF1DDB5));
}

}  // namespace

const std::vector<std::string>& shapeIds() {
  static const std::vector<std::string> ids = [] {
    std::vector<std::string> n;
    for (int i = 0; i < kShapeCount; ++i) {
      const ShapeLook l = lookOf(i);
      n.push_back(std::string(kOutlineIds[i / 4]) + "-" + l.colour->id + "-" + kPatternIds[int(l.pattern)]);
    }
    return n;
  }();
  return ids;
}

std::string shapeToyPicture(int index) {
  return index >= 0 && index < kShapeCount ? "shapes/toy/" + shapeIds()[size_t(index)] : std::string();
}

std::string shapeDrawingPicture(int index) {
  return index >= 0 && index < kShapeCount ? "shapes/drawing/" + shapeIds()[size_t(index)] : std::string();
}

void addShapePictures(AssetRegistry& assets) {
  assets.addPicture(drawnRecipe("shapes/prompt_card", 384, 384, drawPromptCard));
  for (int i = 0; i < kShapeCount; ++i) {
    const ShapeLook look = lookOf(i);
    assets.addPicture(
        drawnRecipe(shapeToyPicture(i), kPixels, kPixels, [look](Picture& p) { drawToy(p, look); }));
    assets.addPicture(
        drawnRecipe(shapeDrawingPicture(i), kPixels, kPixels, [look](Picture& p) { drawDrawing(p, look); }));
  }
}

}  // namespace wumbly
