// Which rectangles of a frame are drawn again: lists built by hand.
#include "platform/compose/changed_areas.h"

#include <gtest/gtest.h>

#include <vector>

namespace wumbly {
namespace {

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
    const std::vector<PixelRect> got = changedAreasBetween(before, c.after, screen);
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
  const OpaqueInside opaque = [](const DrawCommand& c) {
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
    EXPECT_EQ(changedAreasBetween(c.before, c.after, screen, opaque), c.expected) << c.what;
}

}  // namespace
}  // namespace wumbly
