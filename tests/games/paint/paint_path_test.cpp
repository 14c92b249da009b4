// The traced path: lighting, retraction, the same tile twice, diagonals.
#include "games/paint/paint_path.h"

#include <gtest/gtest.h>

#include "platform/core/process_state.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/physics/colliders.h"
#include "platform/runner/engine_runner.h"

namespace wumbly {
namespace {

// Builds a small scene of four PaintPath tiles and walks a trace over them by calling
// onTriggerEnter directly, so no collider has to move. Each tile has a centre and four connectors
// that start inactive, and the tests judge a step by which of them are active and how many. The
// order of the enter calls is the trace, because PaintPath remembers the previous tile in static
// state.
struct PathTest : ::testing::Test {
  EngineRunner rt;
  // Refers into rt, so rt must stay declared before it.
  Engine& e = rt.engine();
  SceneObject* parent = nullptr;
  CircleCollider* body = nullptr;

  PathTest() {
    // anteriorPos is static and outlives an engine, so process state is reset before the scene is
    // built and again in the destructor.
    resetProcessState();
    // parent and body are set only when this builder runs, so enter, on and lit work only after
    // rt.start.
    e.scenes().add("Path", [this](Engine& en) {
      parent = &en.create("Path");
      // A 3 x 3 grid, y up: T1 (0,0), T2 (1,0), T3 (1,1), T4 (2,1) ...
      const struct {
        const char* name;
        float x, y;
      } tiles[] = {{"T1", 0, 0}, {"T2", 1, 0}, {"T3", 1, 1}, {"T4", 2, 2}};
      for (const auto& t : tiles) {
        SceneObject& tile = en.create(t.name, parent);
        tile.setLocalPosition({t.x, t.y, 0});
        tile.add<BoxCollider>();
        tile.add<PaintPath>();
        for (const char* part : {"center", "up", "down", "right", "left"})
          en.create(part, &tile).setActive(false);
      }
      body = &en.create("Body").add<CircleCollider>();
    });
    rt.start("Path");
    rt.step();
  }
  ~PathTest() override { resetProcessState(); }
  void enter(const char* tile) { parent->find(tile)->get<PaintPath>()->onTriggerEnter(*body); }
  bool on(const std::string& path) { return parent->find(path)->activeSelf(); }
  int lit() {
    int n = 0;
    for (SceneObject* t : parent->children())
      for (SceneObject* c : t->children()) n += c->activeSelf();
    return n;
  }
};

TEST_F(PathTest, TracingLightsCentresAndConnectorsAndGoingBackRetractsTheLastStep) {
  enter("T1");
  EXPECT_EQ(lit(), 0);  // the first tile only records itself
  EXPECT_EQ(PaintPath::anteriorPos, "T1");
  enter("T2");
  enter("T3");
  EXPECT_TRUE(on("T1/center") && on("T2/center") && on("T3/center"));
  EXPECT_TRUE(on("T1/right") && on("T2/left") && on("T2/up") && on("T3/down"));
  // Three centres and two connectors for each of the two steps: 3 + 4.
  EXPECT_EQ(lit(), 7);
  enter("T2");  // back
  EXPECT_FALSE(on("T3/center") || on("T3/down") || on("T2/up"));
  EXPECT_TRUE(on("T2/center") && on("T1/right"));
  // Going back took off three of the seven: T3's centre and the pair between T2 and T3.
  EXPECT_EQ(lit(), 4);
}

TEST_F(PathTest, TheSameTileTwiceChangesNothing) {
  enter("T1");
  enter("T2");
  const int before = lit();
  enter("T2");
  EXPECT_EQ(lit(), before);
  EXPECT_EQ(PaintPath::anteriorPos, "T2");
}

TEST_F(PathTest, ADiagonalStepLightsOneVerticalAndOneHorizontalPair) {
  enter("T3");
  enter("T4");  // up and to the right
  EXPECT_TRUE(on("T3/up") && on("T4/down") && on("T3/right") && on("T4/left"));
  // Two centres and two pairs, as T4 differs from T3 in both x and y.
  EXPECT_EQ(lit(), 6);
}

}  // namespace
}  // namespace wumbly
