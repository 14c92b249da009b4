#include "games/matching/matching_pictures.h"

#include "assets/app_pictures.h"
#include "assets/asset_registry.h"
#include "assets/drawing_kit.h"
#include "assets/squirrel_picture.h"
#include "games/kit/progress_bar.h"

namespace wumbly {

namespace {

using namespace kit;

// A soft white card under each picture: it shows where a finger can start.
void drawPlate(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width), m = s * 0.06f;
  const Shape card = Shape::roundedRect(m, m, s - 2 * m, s - 2 * m, s * 0.16f);
  p.shadow(card, {0, s * 0.02f}, s * 0.04f, hex(0x000000, 0.25f));
  p.fill(card, Paint::vertical(m, hex(0xFFFFFF), s - m, hex(0xF3EEFF)));
  p.stroke(card, s * 0.015f, hex(0xC8B8F0));
}

// Three green stalks with their rings and a few leaves: the plant a panda eats.
void drawBamboo(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  const Color stalk = hex(0x7CC44E), ring = hex(0x4E8A2C), leaf = hex(0x3FA34D), ink = hex(0x2F5A1E);
  struct Stalk {
    float x, top, lean, width, side;  // side: where its leaves point, -1 left, 1 right
  };
  const Stalk stalks[] = {
      {0.28f, 0.1f, -4, 0.1f, -1}, {0.49f, 0.04f, 2, 0.115f, 1}, {0.68f, 0.16f, 6, 0.095f, 1}};
  for (const Stalk& k : stalks) {
    const Vec2 foot{s * k.x, s * 0.96f};
    auto lean = [&](const Shape& sh) { return sh.rotated(foot, k.lean); };
    const float w = s * k.width, x = s * k.x - w / 2, top = s * k.top;
    const Shape body = lean(Shape::roundedRect(x, top, w, foot.y - top, w * 0.3f));
    p.fill(body.rounded(s * 0.012f), ink);
    p.fill(body, Paint::linear({x, 0}, lighter(stalk, 0.25f), {x + w, 0}, stalk));
    // The rings that part the stalk into its sections.
    for (float y = top + s * 0.17f; y < foot.y - s * 0.05f; y += s * 0.19f)
      p.fill(lean(Shape::roundedRect(x - s * 0.008f, y, w + s * 0.016f, s * 0.022f, s * 0.01f)), ring);
    // A twig with two long leaves from the top ring.
    const Vec2 twig{s * k.x + k.side * w * 0.5f, top + s * 0.2f};
    for (float a : {-35.f, -5.f}) {
      const Shape l = lean(Shape::ellipse({twig.x + k.side * s * 0.075f, twig.y}, s * 0.08f, s * 0.024f)
                               .rotated(twig, k.side * a));
      p.fill(l.rounded(s * 0.008f), ink);
      p.fill(l, leaf);
    }
  }
}

}  // namespace

const std::vector<MatchingPicture>& matchingPictureTable() {
  static const std::vector<MatchingPicture> table = {
      // Row 0: who eats or drinks what.
      {"rabbit", "\U0001F430"},
      {"carrot", "\U0001F955"},
      {"bear", "\U0001F43B"},
      {"honey", "\U0001F36F"},
      {"cat", "\U0001F431"},
      {"milk", "\U0001F95B"},
      // Row 1: what an animal gives, what a tool catches.
      {"hen", "\U0001F414"},
      {"egg", "\U0001F95A"},
      {"fish", "\U0001F41F"},
      {"fishing_rod", "\U0001F3A3"},
      {"sheep", "\U0001F411"},
      {"yarn", "\U0001F9F6"},
      // Row 2: a tool and what it works on.
      {"paintbrush", "\U0001F58C\uFE0F"},
      {"framed_picture", "\U0001F5BC\uFE0F"},
      {"key", "\U0001F511"},
      {"lock", "\U0001F512"},
      // A spanner turns the nut on a bolt (a screwdriver would want a screw,
      // which the font has not).
      {"spanner", "\U0001F527"},
      {"nut_and_bolt", "\U0001F529"},
      // Row 3: animals and their food.
      {"mouse", "\U0001F42D"},
      {"cheese", "\U0001F9C0"},
      // The font's squirrel is a striped chipmunk.
      {"squirrel", "", drawSquirrel},
      {"chestnut", "\U0001F330"},
      {"panda", "\U0001F43C"},
      // The font's bamboo is a wish tree hung with paper.
      {"bamboo", "", drawBamboo},
      // Row 4: weather and what we wear or carry.
      {"sun", "\u2600\uFE0F"},
      {"sunglasses", "\U0001F576\uFE0F"},
      {"rain", "\U0001F327\uFE0F"},
      {"umbrella", "\u2602\uFE0F"},
      {"snowflake", "\u2744\uFE0F"},
      {"gloves", "\U0001F9E4"},
      // Row 5: what travels and where it goes.
      {"sailboat", "\u26F5"},
      {"wave", "\U0001F30A"},
      {"rocket", "\U0001F680"},
      {"moon", "\U0001F319"},
      {"car", "\U0001F697"},
      {"fuel_pump", "\u26FD"},
      // Row 6: things that belong together.
      {"baby", "\U0001F476"},
      {"baby_bottle", "\U0001F37C"},
      {"toothbrush", "\U0001FAA5"},
      {"tooth", "\U0001F9B7"},
      {"birthday_cake", "\U0001F382"},
      {"gift", "\U0001F381"},
      // Row 7, with the hen, the fish and the sheep of row 1.
      {"chick", "\U0001F424"},
      {"penguin", "\U0001F427"},
      {"grass", "\U0001F33F"},
      // Row 8: animals with their web and food.
      {"spider", "\U0001F577\uFE0F"},
      {"spider_web", "\U0001F578\uFE0F"},
      {"monkey", "\U0001F412"},
      {"banana", "\U0001F34C"},
      {"dog", "\U0001F436"},
      {"bone", "\U0001F9B4"},
      // Row 9, with the carrot, the honey and the milk of row 0.
      {"horse", "\U0001F434"},
      {"bee", "\U0001F41D"},
      {"cow", "\U0001F42E"},
      // Row 10, with the paintbrush, the key and the spanner of row 2.
      {"palette", "\U0001F3A8"},
      {"door", "\U0001F6AA"},
      {"toolbox", "\U0001F9F0"},
  };
  return table;
}

std::vector<std::string> matchingPictureNames() {
  std::vector<std::string> names;
  for (const MatchingPicture& m : matchingPictureTable()) names.push_back(std::string("matching/") + m.word);
  return names;
}

void addMatchingAssets(AssetRegistry& assets) {
  addProgressBarPictures(assets);
  assets.addPicture(drawnRecipe("matching/plate", 256, 256, drawPlate));
  for (const MatchingPicture& m : matchingPictureTable()) {
    const std::string name = std::string("matching/") + m.word;
    if (m.draw)
      assets.addPicture(drawnRecipe(name, kEmojiPicturePixels, kEmojiPicturePixels, m.draw));
    else
      assets.addPicture(emojiPictureRecipe(assets.text(), name, m.emoji, m.word));
  }
}

}  // namespace wumbly
