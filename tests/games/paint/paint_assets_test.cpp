// The paint game's own assets: pages at the canvas's size, and the shutter's level.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/asset_registry.h"
#include "assets/synth.h"
#include "games/paint/paint_pictures.h"
#include "platform/paint/paint_surface.h"

namespace wumbly {
namespace {

// Each test fills its own registry through addPaintAssets and looks assets up by name, so neither
// needs a scene or a running engine. A null result stops the test at an ASSERT before the checks
// that dereference it.
TEST(PaintAssets, PagesAreCanvasSizedOutlinesWithRegionsToColour) {
  AssetRegistry registry("", nullptr, nullptr);
  addPaintAssets(registry);
  for (const std::string& name : paintPageNames()) {
    const PictureRef page = registry.picture(name);
    ASSERT_NE(page, nullptr) << name;
    EXPECT_EQ(page->width, kPageWidth) << name;
    EXPECT_EQ(page->height, kPageHeight) << name;
    EXPECT_GE(measureRegions(*page).count(), 2) << name;
  }
}

TEST(PaintAssets, TheShutterIsShortLoudEnoughAndClickFree) {
  AssetRegistry registry("", nullptr, nullptr);
  addPaintAssets(registry);
  const SoundClip c = registry.clip("paint/shutter");
  ASSERT_NE(c, nullptr);
  EXPECT_GT(c->seconds(), 0.1);
  EXPECT_LT(c->seconds(), 0.5);
  const double peak = peakDbfs(c->samples);
  EXPECT_GE(peak, -20.0);
  EXPECT_LE(peak, -1.0);
  // A clip that begins or ends away from zero makes the output jump, which is heard as a click.
  EXPECT_LT(std::abs(c->samples.front()), 0.01f);
  EXPECT_LT(std::abs(c->samples.back()), 0.01f);
}

}  // namespace
}  // namespace wumbly
