// The 2D physics world: bodies stepped on the fixed step and halted by a
// time scale of 0, static and moving colliders, triggers heard on both
// sides, the target joint, and one world per scene.
#include "platform/physics/physics_world.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/physics/colliders.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/target_joint2d.h"

namespace wumbly {
namespace {

// Each test builds a small scene through the fixture, sets velocities or joint targets, runs whole
// frames and checks where the bodies end up. The engine is a fixture member, so every test starts
// with a new one. Expected resting places come from geometry: the wall's centre, less half its
// width, less the ball's radius. Tolerances leave room for the fixed step not lining up with the
// frame.
constexpr double kFrame = 1.0 / 60;

// Keeps names in order of arrival with repeats, so a test can tell one entry from two.
struct TriggerLog : ComponentOf<TriggerLog> {
  std::vector<std::string> entered;  // the other collider's object
 protected:
  void onTriggerEnter(Collider& other) override { entered.push_back(other.object().name()); }
};

struct PhysicsTest : ::testing::Test {
  Engine e;
  void run(double seconds) {
    // The small margin keeps rounding in the summed t from adding a frame: run(0.5) is 30 frames.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) e.runFrame(kFrame);
  }
  Rigidbody2D& ball(Vec2 at, float radius = 20) {
    SceneObject& o = e.create("ball");
    o.setLocalPosition(at);
    o.add<CircleCollider>().radius = radius;
    auto& rb = o.add<Rigidbody2D>();
    // Without gravity a ball moves only by the velocity, joint or contact under test.
    rb.gravityScale = 0;
    return rb;
  }
  // The size is the full extent about the centre: a box at x = 300 and 10 wide has its near face
  // at 295.
  BoxCollider& box(const std::string& name, Vec2 at, Vec2 size, bool trigger = false) {
    SceneObject& o = e.create(name);
    o.setLocalPosition(at);
    auto& b = o.add<BoxCollider>();
    b.size = size;
    b.isTrigger = trigger;
    return b;
  }
};

TEST_F(PhysicsTest, BodiesMoveOnTheFixedStepAndStopWhileTimeIsHalted) {
  Rigidbody2D& rb = ball({100, 100});
  rb.setVelocity({300, 0});
  run(0.5);
  const float afterHalfASecond = rb.object().position().x;
  // The allowance is 7 units: 0.02 s of travel at 300 a second, which is 6, plus 1.
  EXPECT_NEAR(afterHalfASecond, 100 + 300 * 0.5, 300 * 0.02 + 1);
  EXPECT_NEAR(rb.velocity().x, 300, 0.01);

  e.clock().timeScale = 0;
  run(1);
  EXPECT_EQ(rb.object().position().x, afterHalfASecond);
  e.clock().timeScale = 1;
  run(0.2);
  EXPECT_GT(rb.object().position().x, afterHalfASecond + 40);
}

TEST_F(PhysicsTest, ABulletStopsAtAThinWallHoweverFast) {
  box("wall", {400, 100}, {4, 400});
  // At 50000 a second one frame covers about 833 units, far more than the 300 to a wall only 4
  // thick, so checking end positions alone would miss it.
  for (float speed : {500.f, 5000.f, 50000.f}) {
    SCOPED_TRACE(speed);
    Rigidbody2D& rb = ball({100, 100});
    rb.bullet = true;
    rb.setVelocity({speed, 0});
    run(1);
    EXPECT_LT(rb.object().position().x, 400 - 20 + 1);
    // The old ball goes, and a frame passes, before the next one is created at the same spot.
    rb.object().destroy();
    e.runFrame(kFrame);
  }
}

TEST_F(PhysicsTest, TriggersLetBodiesThroughAndTellBothSidesOfEachEntry) {
  BoxCollider& area = box("area", {300, 100}, {60, 60}, true);
  auto& areaLog = area.object().add<TriggerLog>();
  Rigidbody2D& rb = ball({100, 100}, 10);
  auto& ballLog = rb.object().add<TriggerLog>();
  rb.setVelocity({400, 0});
  run(1.5);
  EXPECT_GT(rb.object().position().x, 400) << "a trigger does not stop anything";
  // The whole list is compared, so a second report of the same crossing would fail too.
  EXPECT_EQ(areaLog.entered, (std::vector<std::string>{"ball"}));
  EXPECT_EQ(ballLog.entered, (std::vector<std::string>{"area"}));
  // Back through it: a second entry.
  rb.setVelocity({-400, 0});
  run(1.5);
  EXPECT_EQ(areaLog.entered.size(), 2u);
}

TEST_F(PhysicsTest, ADisabledColliderTakesNoPartUntilEnabledAgain) {
  BoxCollider& wall = box("wall", {300, 100}, {10, 200});
  wall.setEnabled(false);
  Rigidbody2D& rb = ball({100, 100});
  rb.setVelocity({400, 0});
  run(1);
  // 320 lies past the wall's far face at 305, so the ball has gone through.
  EXPECT_GT(rb.object().position().x, 320);
  wall.setEnabled(true);
  rb.object().setPosition({100, 100, 0});  // code moves the body; it follows
  rb.setVelocity({400, 0});
  run(1);
  EXPECT_NEAR(rb.object().position().x, 300 - 5 - 20, 1.5);
}

TEST_F(PhysicsTest, ColliderChangesMadeByCodeReachTheWorld) {
  BoxCollider& wall = box("wall", {300, 100}, {10, 200}, true);
  Rigidbody2D& rb = ball({100, 100});
  rb.setVelocity({400, 0});
  // After about 40 units the ball's front is near 160, well short of the face at 295, so the
  // switch to solid comes before any contact.
  run(0.1);
  wall.isTrigger = false;  // closed before the ball gets there
  run(1);
  EXPECT_NEAR(rb.object().position().x, 275, 1.5);
  wall.object().setLocalPosition({600, 100});  // moved out of the way
  // The wall had stopped the ball, so it needs its speed again. It covers about 200 units from
  // 275, short of the wall's new place at 600.
  rb.setVelocity({400, 0});
  run(0.5);
  EXPECT_GT(rb.object().position().x, 400);
}

TEST_F(PhysicsTest, TheTargetJointPullsTheBodyToItsTargetAndLetsGoWhenOff) {
  Rigidbody2D& rb = ball({100, 100});
  auto& joint = rb.object().add<TargetJoint2D>();
  run(0.5);
  EXPECT_NEAR(rb.object().position().x, 100, 0.5) << "held where it was";
  joint.setTarget({500, 300});
  run(2);
  EXPECT_NEAR(rb.object().position().x, 500, 2);
  EXPECT_NEAR(rb.object().position().y, 300, 2);

  // A wall in the way stops the pull.
  box("wall", {700, 300}, {10, 400});
  // The target lies beyond the wall, so the joint keeps pulling while the contact holds the ball
  // at 675.
  joint.setTarget({900, 300});
  run(2);
  EXPECT_NEAR(rb.object().position().x, 700 - 5 - 20, 2);

  joint.setEnabled(false);
  rb.setVelocity({0, -200});
  run(0.5);
  // Free of the joint, the ball travels about 100 units from y = 300 to 200; a joint still pulling
  // towards 300 would keep it above 220.
  EXPECT_LT(rb.object().position().y, 220) << "no longer held";
}

TEST_F(PhysicsTest, CollidersOnChildrenMoveWithTheirBody) {
  Rigidbody2D& rb = ball({100, 100}, 5);
  // Parenting the arm to the ball's object ties its collider to that body; it has no Rigidbody2D
  // of its own.
  SceneObject& arm = e.create("arm", &rb.object());
  arm.setLocalPosition({40, 0});
  arm.add<BoxCollider>().size = {20, 20};
  box("wall", {200, 100}, {10, 300});
  rb.setVelocity({300, 0});
  run(1);
  // The arm, 40 ahead and 10 wide each side, touches first.
  EXPECT_NEAR(rb.object().position().x, 200 - 5 - 10 - 40, 2.5);
}

TEST_F(PhysicsTest, EachSceneHasAWorldOfItsOwn) {
  e.scenes().add("A", [](Engine& en) {
    SceneObject& o = en.create("ball");
    o.add<CircleCollider>();
    o.add<Rigidbody2D>();
  });
  e.scenes().add("B", [](Engine& en) { en.create("empty"); });
  e.loadFirstScene("A");
  e.runFrame(0.05);
  ASSERT_NE(e.physicsIfAny(), nullptr);
  EXPECT_EQ(e.physicsIfAny()->bodyCount(), 1);
  e.scenes().load("B");
  e.runFrame(kFrame);
  EXPECT_EQ(e.physicsIfAny(), nullptr) << "nothing carried over";

  // An object kept across loads keeps its body in the next scene's world.
  e.scenes().load("A");
  e.runFrame(kFrame);
  e.keepAcrossLoads(*e.find("ball"));
  e.scenes().load("B");
  e.runFrame(kFrame);  // the load happens at the end of this frame
  // The new scene gets a frame of its own before its world is looked at.
  e.runFrame(0.05);
  ASSERT_NE(e.physicsIfAny(), nullptr);
  EXPECT_EQ(e.physicsIfAny()->members().size(), 2u);
  // One body shows that the kept ball was neither lost nor doubled by the load.
  EXPECT_EQ(e.physicsIfAny()->bodyCount(), 1);
}

}  // namespace
}  // namespace wumbly
