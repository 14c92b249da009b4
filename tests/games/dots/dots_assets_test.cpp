// The levels as data: every outline has 6 to 25 dots, the numbers spoken for
// them exist, every level has its template and its two pictures, and the
// muted picture is a paler copy of the full one.
#include "games/dots/dots_assets.h"

#include <gtest/gtest.h>

#include <set>

#include "games/dots/dots_levels.h"
#include "games/dots/dots_test_scene.h"
#include "platform/core/scene_object.h"
#include "round/shared_assets.h"

namespace wumbly {
namespace {

float meanAlpha(const Picture& p) {
  double sum = 0;
  for (std::size_t i = 3; i < p.rgba.size(); i += 4) sum += p.rgba[i];
  return float(sum / (p.rgba.size() / 4) / 255);
}

// The darkest pixel that shows (0..255): the ink outline in a full picture.
int darkest(const Picture& p) {
  int least = 255;
  for (std::size_t i = 0; i + 3 < p.rgba.size(); i += 4)
    if (p.rgba[i + 3] > 100)
      least = std::min(least, int(0.3 * p.rgba[i] + 0.59 * p.rgba[i + 1] + 0.11 * p.rgba[i + 2]));
  return least;
}

TEST(DotsAssetsTest, EveryLevelHasItsDotsTemplateAndPictures) {
  AssetRegistry& assets = testing::SharedAssets::registry();
  const auto& levels = dotsLevels();
  ASSERT_GE(levels.size(), 8u);
  std::set<std::string> names;
  testing::DotsTestScene scene;
  scene.start();
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const DotsLevel& level = levels[i];
    SCOPED_TRACE(level.name);
    EXPECT_TRUE(names.insert(level.name).second);
    EXPECT_GE(level.dots.size(), 6u);
    EXPECT_LE(level.dots.size(), std::size_t(Game12_Dots::kMaxDots));
    for (std::size_t a = 0; a < level.dots.size(); ++a) {
      EXPECT_GE(level.dots[a].x, 0.f);
      EXPECT_LE(level.dots[a].x, 1.f);
      EXPECT_GE(level.dots[a].y, 0.f);
      EXPECT_LE(level.dots[a].y, 1.f);
      // Neighbouring dots far enough apart that each shows on its own.
      for (std::size_t b = a + 1; b < level.dots.size(); ++b)
        EXPECT_GT((level.dots[a] - level.dots[b]).length(), 0.1f) << a + 1 << " and " << b + 1;
    }

    SceneObject* t = assets.loadTemplate(scene.engine(), "Level" + std::to_string(i + 1));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->childCount(), int(level.dots.size()));
    t->destroy();

    PictureRef full = assets.picture(dotsPictureNames()[i]);
    PictureRef muted = assets.picture(dotsMutedPictureNames()[i]);
    ASSERT_TRUE(full && muted);
    EXPECT_EQ(full->width, muted->width);
    EXPECT_GT(meanAlpha(*full), 0.2f) << "the picture fills much of its square";
    EXPECT_LT(darkest(*full), 80) << "drawn in ink";
    EXPECT_GT(darkest(*muted), 140) << "the hint is pale";
    EXPECT_NEAR(meanAlpha(*muted), meanAlpha(*full) * 0.85f, 0.02f) << "the same shape";
  }
  EXPECT_EQ(assets.loadTemplate(scene.engine(), "Level" + std::to_string(levels.size() + 1)), nullptr);
  for (int language = 1; language <= 3; ++language)
    for (int k = 1; k <= Game12_Dots::kMaxDots; ++k)
      EXPECT_NE(assets.clip("numeros/" + std::to_string(language) + "/translate_tts." + std::to_string(k)),
                nullptr)
          << language << " " << k;
}

}  // namespace
}  // namespace wumbly
