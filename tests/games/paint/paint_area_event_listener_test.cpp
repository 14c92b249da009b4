// The shape listener: the area table, the 99.9 % rule, one celebration per
// shape, and the debug lines.
#include "games/paint/paint_area_event_listener.h"

#include <gtest/gtest.h>

#include "games/paint/paint_pictures.h"
#include "games/paint/paint_test_scene.h"
#include "platform/core/scene_object.h"
#include "platform/render/render_components.h"

namespace wumbly {
namespace {

using testing::PaintTestScene;

// Checks how the paint scene's listener answers a filled area, mostly by calling CheckAreaFill
// directly and once through finger moves on the canvas. The full area in pixels identifies the
// shape: one that is in the table and filled far enough plays a sound, spawns a burst and leaves
// the table. The fixture starts the scene before it looks the listener up, and the tests step the
// engine before they count sounds and bursts.
struct ListenerTest : ::testing::Test {
  PaintTestScene scene;
  PaintAreaEventListener* listener = nullptr;
  ListenerTest() {
    scene.start();
    listener = scene.engine().findFirstActive<PaintAreaEventListener>();
  }
  std::vector<SceneObject*> bursts() {
    std::vector<SceneObject*> out;
    for (SceneObject* o : hierarchyOrder(scene.engine()))
      if (o->name() == "ShapeCompleteEffect(Clone)" && !o->destroyed()) out.push_back(o);
    return out;
  }
};

TEST_F(ListenerTest, TheTableNamesTheSixShapesOfTheShapesPage) {
  const std::map<int, std::string> expected = {{11464, "Hearth"}, {33165, "Square"},   {28458, "Freeform"},
                                               {64711, "Circle"}, {34680, "Triangle"}, {12512, "Letter X"}};
  EXPECT_EQ(listener->shapes(), expected);
  // The page measures them exactly so.
  for (const PageShape& s : shapesPageShapes()) EXPECT_EQ(expected.at(s.area), s.name);
}

TEST_F(ListenerTest, AFullyPaintedShapeCelebratesOnceInTheCurrentColour) {
  scene.canvas().setColourIndex(4);
  listener->CheckAreaFill(64711, 64711, 100.f, {12, -8, 0});
  scene.rt().step();
  EXPECT_EQ(scene.fx.heard("sfx/complete"), 1);
  ASSERT_EQ(bursts().size(), 1u);
  SceneObject* burst = bursts()[0];
  EXPECT_TRUE(burst->activeInHierarchy());
  EXPECT_FLOAT_EQ(burst->position().x, 12);
  EXPECT_FLOAT_EQ(burst->position().y, -8);
  EXPECT_EQ(burst->get<ParticleSystem>()->startColor, PaintingCanvas::defaultPalette()[4].color());
  // Celebrating removes the shape's entry, so the same area reported again below finds no shape
  // and stays silent.
  EXPECT_EQ(listener->shapes().count(64711), 0u);
  // Once only.
  listener->CheckAreaFill(64711, 64711, 100.f, {0, 0, 0});
  scene.rt().step();
  EXPECT_EQ(scene.fx.heard("sfx/complete"), 1);
  EXPECT_EQ(bursts().size(), 1u);
  // Just past the five seconds a burst lasts.
  scene.rt().advance(5.1);
  EXPECT_TRUE(bursts().empty());
}

TEST_F(ListenerTest, TheNinetyNinePointNineRule) {
  struct Case {
    int area;
    float share;
    bool celebrates;
  } cases[] = {{33165, 99.8f, false}, {33165, 99.9f, true}, {12512, 99.95f, true}, {5000, 100.f, false}};
  // A running total, since the scene and its recorded sounds are shared by all the cases: 0, 1, 2,
  // 2. The first two cases use the same area, so a share of 99.8 must leave the shape in the table
  // for 99.9 to celebrate. The last is completely full, but 5000 is no shape's area.
  int heard = 0;
  for (const Case& c : cases) {
    listener->CheckAreaFill(c.area, int(c.area * c.share / 100), c.share, {});
    scene.rt().step();
    heard += c.celebrates;
    EXPECT_EQ(scene.fx.heard("sfx/complete"), heard) << c.area << " at " << c.share;
  }
}

TEST_F(ListenerTest, DebugLinesShowTheNumbersAndTheShape) {
  listener->debugMode = true;
  listener->CheckAreaFill(64711, 64582, 99.8f, {});
  EXPECT_TRUE(scene.fx.logged("fullArea:64711 | filledArea:64582 | percentageFilled:99.8"));
  // The share is cut to a whole number here, not rounded: 99.8 shows as 99.
  EXPECT_TRUE(scene.fx.logged("You are filling shape: Circle | Filled:99%"));
  listener->CheckAreaFill(777, 7, 0.9009009f, {});
  EXPECT_TRUE(scene.fx.logged("fullArea:777 | filledArea:7 | percentageFilled:0.9009009"));
  EXPECT_EQ(scene.fx.heard("sfx/complete"), 0);
}

TEST_F(ListenerTest, BrushingAShapeFullHitsTheRuleThroughTheCanvas) {
  // The heart, painted with the largest brush in rows across it, as a child scrubs.
  PaintingCanvas& canvas = scene.canvas();
  canvas.setBrushSize(2);
  const PageShape heart = shapesPageShapes()[0];
  PaintSurface& page = canvas.surface();
  const int region = page.regionAt(heart.x, heart.y);
  EngineRunner& rt = scene.rt();
  rt.down(0, scene.onScreen(float(heart.x - 90), float(heart.y - 80)));
  rt.step();
  // Rows lie 22 page pixels apart, from 80 above the centre to 96 below it, with the ends swapping
  // sides so the finger never lifts. The loop stops at the first celebration.
  for (int row = 0; row < 9 && scene.fx.heard("sfx/complete") == 0; ++row) {
    const float y = float(heart.y - 80 + row * 22);
    rt.move(0, scene.onScreen(float(heart.x + (row % 2 ? -90 : 90)), y));
    rt.step();
  }
  rt.up(0, scene.onScreen(float(heart.x), float(heart.y)));
  rt.step();
  // The 99.9 % rule in whole numbers, free of float rounding: an area of 11464 needs at least
  // 11453 painted pixels.
  EXPECT_GE(page.regionPainted(region) * 1000, page.regionArea(region) * 999);
  EXPECT_EQ(scene.fx.heard("sfx/complete"), 1);
}

}  // namespace
}  // namespace wumbly
