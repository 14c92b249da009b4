#include "games/matching/matching_pictures.h"

#include "assets/app_pictures.h"
#include "assets/asset_registry.h"
#include "assets/drawing_kit.h"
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
      {"screwdriver", "\U0001FA9B"},
      {"nut_and_bolt", "\U0001F529"},
      // Row 3: animals and their food.
      {"mouse", "\U0001F42D"},
      {"cheese", "\U0001F9C0"},
      {"squirrel", "\U0001F43F\uFE0F"},
      {"chestnut", "\U0001F330"},
      {"panda", "\U0001F43C"},
      {"bamboo", "\U0001F38B"},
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
      // Row 10, with the paintbrush, the key and the screwdriver of row 2.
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
  for (const MatchingPicture& m : matchingPictureTable())
    assets.addPicture(emojiPictureRecipe(assets.text(), std::string("matching/") + m.word, m.emoji, m.word));
}

}  // namespace wumbly
