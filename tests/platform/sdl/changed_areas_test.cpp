// Redrawing only what changed must leave exactly the pixels a full redraw
// paints: played scenes, drawn frame by frame into one target that keeps
// its pixels, checked against a second target drawn whole each time.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "app/scene_list.h"
#include "games/kit/game_scene_fixture.h"
#include "platform/render/draw_list.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/ttf_text_rasterizer.h"

namespace wumbly {
namespace {

// Differing pixels and the first of them, as "x,y".
std::pair<int, std::string> difference(const Picture& a, const Picture& b) {
  if (a.width != b.width || a.height != b.height) return {-1, "sizes differ"};
  int n = 0;
  std::string first;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (!std::equal(a.pixel(x, y), a.pixel(x, y) + 4, b.pixel(x, y)) && n++ == 0)
        first = std::to_string(x) + "," + std::to_string(y);
  return {n, first};
}

class ChangedAreasTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ChangedAreasTest, RedrawingTheChangedAreasPaintsWhatAFullRedrawPaints) {
  constexpr int kW = 640, kH = 360;
  testing::GameSceneFixture game({kW, kH, 3});
  registerScenes(game.engine().scenes());
  TtfTextRasterizer text(nullptr);
  std::string why;
  auto partial = SdlBackend::create({true, kW, kH, "partial"}, &why);
  auto whole = SdlBackend::create({true, kW, kH, "whole"}, &why);
  ASSERT_TRUE(partial && whole) << why;
  partial->setTextRasterizer(&text);
  whole->setTextRasterizer(&text);
  partial->attach(game.engine());
  game.start(GetParam());
  partial->draw(game.engine());

  std::mt19937 rng(5);
  std::uniform_real_distribution<float> x(0, kW), y(0, kH);
  int redrawn = 0;
  Vec2 finger;
  for (int frame = 1; frame <= 240; ++frame) {
    // A finger taps somewhere every few frames, as a child plays.
    if (frame % 12 == 0) game.rt.down(0, finger = {x(rng), y(rng)});
    if (frame % 12 == 3) game.rt.up(0, finger);
    game.rt.step();
    if (partial->drawIfChanged(game.engine())) ++redrawn;
    if (frame % 8 != 0) continue;
    Picture kept, fresh;
    partial->capture(kept);
    whole->draw(game.engine(), &fresh);
    const auto [n, first] = difference(kept, fresh);
    ASSERT_EQ(n, 0) << GetParam() << ", frame " << frame << " (" << game.engine().scenes().activeName()
                    << "): pixels differ, first at " << first;
  }
  EXPECT_GT(redrawn, 0) << "something moved and was drawn";
}

INSTANTIATE_TEST_SUITE_P(Scenes, ChangedAreasTest,
                         ::testing::Values("FirstScene", "Game1_Piano", "Game2_Memory", "Game6_Mole",
                                           "Game10_Cloud", "Game11_Cup", "Game12_Dots", "Game8_Animals",
                                           "Game4_Paint"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace wumbly
