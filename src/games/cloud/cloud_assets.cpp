#include "games/cloud/cloud_assets.h"

#include <algorithm>
#include <cmath>

#include "assets/app_pictures.h"
#include "assets/asset_registry.h"
#include "assets/drawing_kit.h"

namespace wumbly {

namespace {

using namespace kit;
namespace pal = kit::palette;

// One full turn in radians: sin(kTau * n * t) makes n whole waves as t goes from 0 to 1.
constexpr float kTau = 6.2831853f;

struct CloudPicture {
  const char* word;
  const char* emoji;
};
struct CloudSet {
  const char* name;
  std::vector<CloudPicture> pictures;
};

// Things a small child names at once, six to a family; no picture appears twice.
const std::vector<CloudSet>& sets() {
  // Built once, on the first call. The order of the rows is the order cloudPictureSets hands out.
  static const std::vector<CloudSet> table = {
      {"fruit",
       {{"apple", "\U0001F34E"},
        {"banana", "\U0001F34C"},
        {"grapes", "\U0001F347"},
        {"strawberry", "\U0001F353"},
        {"watermelon", "\U0001F349"},
        {"orange", "\U0001F34A"}}},
      {"farm",
       {{"cow", "\U0001F404"},
        {"pig", "\U0001F416"},
        {"sheep", "\U0001F411"},
        {"chicken", "\U0001F414"},
        {"horse", "\U0001F40E"},
        {"duck", "\U0001F986"}}},
      {"wild",
       {{"lion", "\U0001F981"},
        {"elephant", "\U0001F418"},
        {"giraffe", "\U0001F992"},
        {"monkey", "\U0001F412"},
        {"zebra", "\U0001F993"},
        {"bear", "\U0001F43B"}}},
      {"vehicles",
       {{"car", "\U0001F697"},
        {"bus", "\U0001F68C"},
        {"train", "\U0001F682"},
        {"airplane", "\u2708\uFE0F"},
        {"rocket", "\U0001F680"},
        {"bicycle", "\U0001F6B2"}}},
      {"sea",
       {{"fish", "\U0001F41F"},
        {"octopus", "\U0001F419"},
        {"whale", "\U0001F433"},
        {"crab", "\U0001F980"},
        {"turtle", "\U0001F422"},
        {"dolphin", "\U0001F42C"}}},
      {"bugs",
       {{"ladybug", "\U0001F41E"},
        {"butterfly", "\U0001F98B"},
        {"bee", "\U0001F41D"},
        {"snail", "\U0001F40C"},
        {"caterpillar", "\U0001F41B"},
        {"ant", "\U0001F41C"}}},
      {"vegetables",
       {{"carrot", "\U0001F955"},
        {"corn", "\U0001F33D"},
        {"broccoli", "\U0001F966"},
        {"tomato", "\U0001F345"},
        {"eggplant", "\U0001F346"},
        {"potato", "\U0001F954"}}},
      {"sweets",
       {{"icecream", "\U0001F366"},
        {"cake", "\U0001F382"},
        {"cookie", "\U0001F36A"},
        {"doughnut", "\U0001F369"},
        {"lollipop", "\U0001F36D"},
        {"cupcake", "\U0001F9C1"}}},
  };
  return table;
}

// Gives the key a picture is registered and looked up under, such as "cloud/fruit/apple". The
// leading std::string is needed, since two plain character pointers cannot be joined with +.
std::string pictureName(const CloudSet& set, const CloudPicture& p) {
  return std::string("cloud/") + set.name + "/" + p.word;
}

// The hills stand along the bottom of the sky, this high at most (a share of
// the sky's shorter side), with a pixel or two to spare. Low hills: the band
// they scroll in is redrawn on every frame of the flight.
constexpr float kHillsRise = 0.15f;
int hillsHeight(int skyWidth, int skyHeight) {
  return int(std::ceil(kHillsRise * float(std::min(skyWidth, skyHeight)))) + 2;
}

// The sky's gradient from its top row (0) to its bottom row (`bottom`).
Paint skyGradient(float top, float bottom) {
  return Paint::vertical(top, hex(0x6EC3F4), bottom, hex(0xDDF4FF));
}

// The still sky behind everything: a gradient, the sun and far puffs.
// Round things are sized by the shorter side, so each shape of sky keeps a round sun.
void drawSky(Picture& pic) {
  CanvasPainter p(pic);
  const float w = float(pic.width), h = float(pic.height), m = std::min(w, h);
  p.fill(Shape::roundedRect(0, 0, w, h, 0), skyGradient(0, h));
  p.fill(Shape::circle({w * 0.82f, h * 0.16f}, m * 0.09f), hex(0xFFF3B0), 10.f);
  p.fill(Shape::circle({w * 0.82f, h * 0.16f}, m * 0.07f), hex(0xFFE066));
  const struct {
    float x, y, r;
  } puffs[] = {{0.12f, 0.22f, 0.05f}, {0.47f, 0.12f, 0.04f}, {0.66f, 0.3f, 0.045f}, {0.95f, 0.35f, 0.05f}};
  for (const auto& f : puffs) {
    const Vec2 c{f.x * w, f.y * h};
    const float r = f.r * m;
    const Shape puff =
        unite(unite(Shape::circle(c, r), Shape::circle({c.x - r * 1.1f, c.y + r * 0.35f}, r * 0.7f)),
              Shape::circle({c.x + r * 1.1f, c.y + r * 0.35f}, r * 0.75f));
    p.fill(puff, hex(0xFFFFFF, 0.55f), 2.f);
  }
}

// The hills that scroll along the bottom of a sky `skyHeight` high, in a
// picture as wide as the sky and as high as the hills rise. They join
// themselves at the left and right edges (sums of whole waves), so two
// copies side by side show no seam. Behind them is the sky's own gradient
// for those rows (nothing else of the sky reaches so low), so the picture is
// opaque: a frame copies it over what lies beneath rather than blending it.
void drawHills(Picture& pic, int skyHeight) {
  CanvasPainter p(pic);
  const float w = float(pic.width), h = float(pic.height);
  const float rise = kHillsRise * std::min(w, float(skyHeight));
  p.fill(Shape::roundedRect(0, 0, w, h, 0), skyGradient(h - float(skyHeight), h));
  // A ridge: its base line and two waves on it, as shares of the rise.
  const auto hills = [&](float base, float a1, int n1, float a2, int n2, float phase, Color top,
                         Color bottom) {
    std::vector<Vec2> pts;
    const int steps = 96;
    for (int i = 0; i <= steps; ++i) {
      const float x = w * float(i) / float(steps), t = float(i) / float(steps);
      const float y = h - rise * (base + a1 * std::sin(kTau * float(n1) * t + phase) +
                                  a2 * std::sin(kTau * float(n2) * t));
      pts.push_back({x, y});
    }
    pts.push_back({w, h});
    pts.push_back({0, h});
    p.fill(Shape::polygon(pts), Paint::vertical(h - rise * (base + 0.34f), top, h, bottom));
  };
  hills(0.76f, 0.17f, 2, 0.07f, 5, 0.6f, hex(0x9ADF8F), hex(0x6CC070));
  hills(0.34f, 0.14f, 3, 0.05f, 7, 2.1f, hex(0x6CCB5F), hex(0x3FA34D));
}

// A soft white cloud with a pale blue shade underneath.
void drawCloud(Picture& pic) {
  CanvasPainter p(pic);
  const float w = float(pic.width), h = float(pic.height);
  // United into one shape, so the shadow and the rim follow the outer edge only and not each
  // circle inside.
  const Shape body = unite(unite(unite(Shape::circle({w * 0.5f, h * 0.42f}, h * 0.32f),
                                       Shape::circle({w * 0.28f, h * 0.56f}, h * 0.24f)),
                                 Shape::circle({w * 0.73f, h * 0.54f}, h * 0.26f)),
                           Shape::roundedRect(w * 0.12f, h * 0.5f, w * 0.76f, h * 0.32f, h * 0.16f));
  p.shadow(body, {0, h * 0.04f}, h * 0.06f, {0.1f, 0.2f, 0.4f, 0.25f});
  // The slightly grown shape lies beneath the body and shows as a thin rim, 2.7 pixels at a height
  // of 180.
  p.fill(body.rounded(h * 0.015f), hex(0xBFD9F2));
  p.fill(body, Paint::vertical(h * 0.1f, pal::white, h * 0.85f, hex(0xE4F1FC)));
}

// A green pipe standing on the ground, open at the top, with a round white
// plate on its body where its picture goes.
void drawPipe(Picture& pic) {
  CanvasPainter p(pic);
  const float w = float(pic.width), h = float(pic.height);
  const Color green = hex(0x3DBB5A);
  // The body runs past the bottom edge on purpose: at 200 by 300 it ends at 312 with corners of
  // 12, so the rounding falls outside and the sides reach the ground straight.
  glossy(p, Shape::roundedRect(w * 0.12f, h * 0.14f, w * 0.76f, h * 0.9f, w * 0.06f), green, w * 0.02f);
  // Drawn after the body, whose rounded top corners it hides.
  glossy(p, Shape::roundedRect(w * 0.03f, h * 0.03f, w * 0.94f, h * 0.16f, w * 0.06f), lighter(green, 0.1f),
         w * 0.02f);
  p.fill(Shape::ellipse({w * 0.5f, h * 0.085f}, w * 0.36f, h * 0.04f), darker(green, 0.55f));
  // The plate's centre is 0.55 of the height from the top; the scene places the sign at 0.45 from
  // the bottom, which is the same point. Move both together.
  p.fill(Shape::circle({w * 0.5f, h * 0.55f}, w * 0.36f), darker(green, 0.25f));
  p.fill(Shape::circle({w * 0.5f, h * 0.55f}, w * 0.33f), pal::white);
}

// Insets are measured by the height, not the width, so the border is equally thick on the long
// sides and at the ends.
void drawBarFrame(Picture& pic) {
  CanvasPainter p(pic);
  const float w = float(pic.width), h = float(pic.height);
  glossy(p, Shape::roundedRect(h * 0.06f, h * 0.06f, w - h * 0.12f, h * 0.82f, h * 0.4f), pal::purple,
         h * 0.05f);
  p.fill(Shape::roundedRect(h * 0.18f, h * 0.18f, w - h * 0.36f, h * 0.56f, h * 0.28f), hex(0x3B2A5C));
}

// Uses the same rectangle as the dark trough in drawBarFrame. The scene stretches the fill over
// the whole frame, so the two must keep equal insets and picture proportions to line up.
void drawBarFill(Picture& pic) {
  CanvasPainter p(pic);
  const float w = float(pic.width), h = float(pic.height);
  p.fill(Shape::roundedRect(h * 0.18f, h * 0.18f, w - h * 0.36f, h * 0.56f, h * 0.28f),
         Paint::linear({0, 0}, pal::yellow, {w, 0}, pal::green));
  p.fill(Shape::roundedRect(h * 0.3f, h * 0.24f, w - h * 0.6f, h * 0.14f, h * 0.07f), hex(0xFFFFFF, 0.45f));
}

}  // namespace

const std::vector<CloudSky>& cloudSkies() {
  static const std::vector<CloudSky> skies = [] {
    std::vector<CloudSky> out = {{"cloud/sky", "cloud/hills", 960, 540, 0},
                                 {"cloud/sky_tablet", "cloud/hills_tablet", 720, 540, 0},
                                 {"cloud/sky_upright", "cloud/hills_upright", 486, 1080, 0}};
    for (CloudSky& sky : out) sky.hillsHeight = hillsHeight(sky.width, sky.height);
    return out;
  }();
  return skies;
}

const CloudSky& cloudSkyFor(int screenWidth, int screenHeight) {
  const double aspect = double(screenWidth) / double(std::max(1, screenHeight));
  const CloudSky* best = &cloudSkies().front();
  for (const CloudSky& sky : cloudSkies())
    if (std::abs(std::log(double(sky.width) / sky.height / aspect)) <
        std::abs(std::log(double(best->width) / best->height / aspect)))
      best = &sky;
  return *best;
}

// Built on the first call and kept, with families and words in table order. The scene loads its
// sprites by these names.
const std::vector<std::vector<std::string>>& cloudPictureSets() {
  static const std::vector<std::vector<std::string>> names = [] {
    std::vector<std::vector<std::string>> out;
    for (const CloudSet& s : sets()) {
      std::vector<std::string> set;
      for (const CloudPicture& p : s.pictures) set.push_back(pictureName(s, p));
      out.push_back(set);
    }
    return out;
  }();
  return names;
}

void addCloudAssets(AssetRegistry& assets) {
  for (const CloudSky& sky : cloudSkies()) {
    assets.addPicture(drawnRecipe(sky.picture, sky.width, sky.height, drawSky));
    assets.addPicture(drawnRecipe(sky.hills, sky.width, sky.hillsHeight,
                                  [height = sky.height](Picture& pic) { drawHills(pic, height); }));
  }
  assets.addPicture(drawnRecipe("cloud/cloud", 256, 180, drawCloud));
  assets.addPicture(drawnRecipe("cloud/pipe", 200, 300, drawPipe));
  assets.addPicture(drawnRecipe("cloud/bar_frame", 512, 64, drawBarFrame));
  assets.addPicture(drawnRecipe("cloud/bar_fill", 512, 64, drawBarFill));
  for (const CloudSet& s : sets())
    for (const CloudPicture& p : s.pictures)
      assets.addPicture(emojiPictureRecipe(assets.text(), pictureName(s, p), p.emoji, p.word));
}

}  // namespace wumbly
