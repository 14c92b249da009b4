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

TEST(ChangedAreasListTest, OnlyTheBoxesOfWhatCameWentOrChangedAreMarked) {
  // Lists built by hand: three still squares, then one moves, one goes and one comes.
  auto square = [](float cx, float cy, Color c) {
    DrawCommand d;
    d.centre = {cx, cy};
    d.size = {10, 10};
    d.color = c;
    return d;
  };
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  const PixelRect screen{0, 0, 1000, 1000};
  // Far apart, so that no two boxes are joined.
  const std::vector<DrawCommand> before{square(100, 100, red), square(500, 100, red), square(900, 900, red)};
  struct Case {
    const char* what;
    std::vector<DrawCommand> after;
    std::vector<PixelRect> expected;
  };
  const std::vector<Case> cases{
      {"nothing changed", before, {}},
      {"one recoloured", {before[0], square(500, 100, blue), before[2]}, {{493, 93, 14, 14}}},
      {"one gone", {before[0], before[2]}, {{493, 93, 14, 14}}},
      {"one come", {before[0], before[1], square(100, 900, blue), before[2]}, {{93, 893, 14, 14}}},
      {"moved off the edge", {before[0], before[1], square(999, 900, red)}, {{893, 893, 107, 14}}},
  };
  for (const Case& c : cases) {
    // The list compares what it built with what it built before: stand in
    // for two builds through a scene-less list.
    const std::vector<PixelRect> got = DrawList::changedAreasBetween(before, c.after, screen);
    EXPECT_EQ(got, c.expected) << c.what;
  }
}

// What an unchanged opaque picture hides of a change beneath it is not
// drawn again; a change above it, or beneath a picture that changed, is.
TEST(ChangedAreasListTest, WhatAStillOpaquePictureHidesIsLeftOut) {
  auto quad = [](float cx, float cy, float w, float h, Color c) {
    DrawCommand d;
    d.centre = {cx, cy};
    d.size = {w, h};
    d.color = c;
    return d;
  };
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, glass{1, 1, 1, 0.5f};
  const PixelRect screen{0, 0, 1000, 1000};
  // A band sliding 2 pixels beneath a pillar: its boxes join into 306 x 54 at (48, 473).
  const DrawCommand bandBefore = quad(200, 500, 300, 50, red), bandAfter = quad(202, 500, 300, 50, red);
  const DrawCommand pillar = quad(200, 500, 100, 400, blue);
  // Plain colours stand in for the backend's bakes: opaque where solid.
  const DrawList::OpaqueInside opaque = [](const DrawCommand& c) {
    if (c.color.a < 1) return PixelRect{};
    return PixelRect{int(c.centre.x - c.size.x / 2), int(c.centre.y - c.size.y / 2), int(c.size.x),
                     int(c.size.y)};
  };
  struct Case {
    const char* what;
    std::vector<DrawCommand> before, after;
    std::vector<PixelRect> expected;
  };
  const std::vector<Case> cases{
      {"beneath a still pillar: the strips beside it",
       {bandBefore, pillar},
       {bandAfter, pillar},
       {{48, 473, 102, 54}, {250, 473, 104, 54}}},
      {"above the pillar: all of it", {pillar, bandBefore}, {pillar, bandAfter}, {{48, 473, 306, 54}}},
      {"beneath a see-through pillar: all of it",
       {bandBefore, quad(200, 500, 100, 400, glass)},
       {bandAfter, quad(200, 500, 100, 400, glass)},
       {{48, 473, 306, 54}}},
      {"beneath a pillar that changed too: all of both",
       {bandBefore, pillar},
       {bandAfter, quad(200, 500, 100, 400, red)},
       {{48, 473, 306, 54}, {148, 298, 104, 404}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DrawList::changedAreasBetween(c.before, c.after, screen, opaque), c.expected) << c.what;
}

}  // namespace
}  // namespace wumbly
