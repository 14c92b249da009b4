#include "games/dots/dots_assets.h"

#include <algorithm>
#include <cmath>

#include "assets/app_pictures.h"
#include "assets/asset_registry.h"
#include "assets/drawing_kit.h"
#include "games/dots/dots_level_template.h"
#include "games/dots/dots_levels.h"
#include "games/kit/progress_bar.h"

namespace wumbly {

namespace {

using namespace kit;

// The hint under the dots: the same picture, pale and almost grey, so the
// child sees what is coming without the outline giving the order away.
PictureRef mutedCopy(const PictureRef& full, const std::string& name) {
  auto out = std::make_shared<Picture>(name, full ? full->width : 1, full ? full->height : 1);
  if (!full) return out;
  for (int y = 0; y < full->height; ++y)
    for (int x = 0; x < full->width; ++x) {
      const std::uint8_t* s = full->pixel(x, y);
      std::uint8_t* d = out->pixel(x, y);
      const float grey = 0.3f * s[0] + 0.59f * s[1] + 0.11f * s[2];
      for (int c = 0; c < 3; ++c) {
        const float keep = 0.3f * s[c] + 0.7f * grey;                  // mostly grey
        d[c] = std::uint8_t(std::lround(keep + (255 - keep) * 0.6f));  // and pale
      }
      d[3] = std::uint8_t(std::lround(s[3] * 0.85f));
    }
  return out;
}

// A dot: white, so the game's tint gives its colour, with a shaded rim and a shine.
void drawDot(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width), c = s / 2;
  p.shadow(Shape::circle({c, c}, s * 0.4f), {0, s * 0.03f}, s * 0.06f, hex(0x000000, 0.35f));
  p.fill(Shape::circle({c, c}, s * 0.42f), hex(0xB0B0B0));
  p.fill(Shape::circle({c, c}, s * 0.36f),
         Paint::radial({c * 0.8f, c * 0.75f}, s * 0.45f, hex(0xFFFFFF), hex(0xDDDDDD)));
  p.fill(Shape::ellipse({c * 0.78f, c * 0.7f}, s * 0.1f, s * 0.065f), hex(0xFFFFFF, 0.9f));
}

// A number's plate: a soft white pill, so a line running under the number
// never swallows its dark digits.
void drawLabel(Picture& pic) {
  CanvasPainter p(pic);
  const float w = float(pic.width), h = float(pic.height), m = h * 0.08f;
  p.fill(Shape::roundedRect(m, m, w - 2 * m, h - 2 * m, (h - 2 * m) / 2), hex(0xFFFFFF, 0.92f), m);
}

}  // namespace

std::vector<std::string> dotsPictureNames() {
  std::vector<std::string> names;
  for (const DotsLevel& l : dotsLevels()) names.push_back("dots/" + l.name);
  return names;
}

std::vector<std::string> dotsMutedPictureNames() {
  std::vector<std::string> names;
  for (const DotsLevel& l : dotsLevels()) names.push_back("dots/" + l.name + "_muted");
  return names;
}

void addDotsAssets(AssetRegistry& assets) {
  addProgressBarPictures(assets);
  assets.addPicture(drawnRecipe("dots/dot", 96, 96, drawDot));
  assets.addPicture(drawnRecipe("dots/label", 160, 112, drawLabel));
  assets.addPicture(emojiPictureRecipe(assets.text(), "dots/help", "\U0001F4A1", "help"));
  const auto& levels = dotsLevels();
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const DotsLevel& level = levels[i];
    const std::string full = "dots/" + level.name, muted = full + "_muted";
    assets.addPicture(drawnRecipe(full, kDotsPicturePixels, kDotsPicturePixels, [&level](Picture& pic) {
      CanvasPainter p(pic);
      level.draw(p, float(pic.width));
    }));
    AssetRegistry* registry = &assets;
    assets.addPicture({muted, [registry, full, muted] { return mutedCopy(registry->picture(full), muted); }});
    const int n = int(i) + 1;
    assets.addTemplate("Level" + std::to_string(n),
                       [n](Engine& e) -> SceneObject& { return buildDotsLevel(e, n); });
  }
}

}  // namespace wumbly
