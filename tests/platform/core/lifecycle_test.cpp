// Lifecycle order of components: awake, onEnable, start, update, onDisable,
// onDestroy, including objects made or destroyed in the middle of a frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

namespace wumbly {
namespace {

// Shared by the recorders of a test, so entries from several objects land in one list in the order
// they happened. It lives outside the fixture, so a recorder can still write while its object is
// torn down.
std::vector<std::string> journal;

class Recorder : public ComponentOf<Recorder> {
 public:
  // Read at the moment an event is recorded, so it must be set before the first event whose name a
  // test checks.
  std::string tag;
  std::function<void(Recorder&)> onStart, onUpdate;

 protected:
  void awake() override { journal.push_back(tag + ".awake"); }
  void onEnable() override { journal.push_back(tag + ".enable"); }
  void onDisable() override { journal.push_back(tag + ".disable"); }
  void start() override {
    journal.push_back(tag + ".start");
    if (onStart) onStart(*this);
  }
  void update() override {
    journal.push_back(tag + ".update");
    if (onUpdate) onUpdate(*this);
  }
  void onDestroy() override { journal.push_back(tag + ".destroy"); }
};

// The tag is set only after add returns, so anything recorded during add would carry an empty tag.
// Tests that compare names therefore add to an inactive object and activate it afterwards.
Recorder& addRecorder(SceneObject& o, std::string tag) {
  auto& r = o.add<Recorder>();
  r.tag = std::move(tag);
  return r;
}

class LifecycleTest : public ::testing::Test {
 protected:
  // Without this, entries left by an earlier test would show up in the next one's comparison.
  void SetUp() override { journal.clear(); }
  Engine engine;
};

TEST_F(LifecycleTest, AwakeAndEnableAtCreationStartBeforeTheFirstUpdate) {
  SceneObject& obj = engine.create("A");
  obj.setActive(false);
  addRecorder(obj, "a");
  EXPECT_TRUE(journal.empty()) << "an inactive object's component does not wake";
  obj.setActive(true);
  engine.runFrame(0.02);
  engine.runFrame(0.02);
  // Two frames give two updates but a single start, which comes ahead of the first of them.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "a.enable", "a.start", "a.update", "a.update"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndStartRunsOnce) {
  SceneObject& parent = engine.create("P");
  SceneObject& child = engine.create("C", &parent);
  parent.setActive(false);
  addRecorder(child, "c");
  parent.setActive(true);
  engine.runFrame(0.02);
  parent.setActive(false);
  engine.runFrame(0.02);
  parent.setActive(true);
  engine.runFrame(0.02);
  // The first frame gives c.start and c.update. While the parent is inactive the second frame adds
  // nothing after c.disable. Reactivation adds c.enable but no second awake or start, so the third
  // frame adds only c.update.
  EXPECT_EQ(journal, (std::vector<std::string>{"c.awake", "c.enable", "c.start", "c.update", "c.disable",
                                               "c.enable", "c.update"}));
  EXPECT_FALSE(child.activeInHierarchy() && !parent.activeInHierarchy());
}

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateStartNextFrameBeforeTheirUpdate) {
  SceneObject& spawner = engine.create("Spawner");
  spawner.setActive(false);
  Recorder& s = addRecorder(spawner, "s");
  bool spawned = false;
  s.onUpdate = [&](Recorder& self) {
    // Without this guard the second frame's update would spawn another object and add entries to
    // the journal.
    if (spawned) return;
    spawned = true;
    SceneObject& born = self.engine().create("Born");
    born.setActive(false);
    addRecorder(born, "b");
    born.setActive(true);
  };
  spawner.setActive(true);
  engine.runFrame(0.02);
  engine.runFrame(0.02);
  // The new object wakes and enables inside s.update, as soon as it is activated. Its start waits
  // for the second frame, where it comes before s.update too: pending starts run ahead of the
  // updates, not just ahead of their own object's.
  EXPECT_EQ(journal, (std::vector<std::string>{"s.awake", "s.enable", "s.start", "s.update", "b.awake",
                                               "b.enable", "b.start", "s.update", "b.update"}));
}

TEST_F(LifecycleTest, DestroyDuringIterationIsDeferredToTheEndOfTheFrame) {
  std::vector<SceneObject*> objs;
  for (int i = 0; i < 3; ++i) {
    SceneObject& o = engine.create("O" + std::to_string(i));
    o.setActive(false);
    addRecorder(o, "o" + std::to_string(i));
    objs.push_back(&o);
  }
  // The first destroys all three (itself included) in its update; the others still update this frame.
  static_cast<Recorder*>(objs[0]->components()[0].get())->onUpdate = [&](Recorder&) {
    for (auto* o : objs) o->destroy();
  };
  // Activated only once all tags and the callback are in place, so that the journal starts with
  // named entries.
  for (auto* o : objs) o->setActive(true);
  engine.runFrame(0.02);
  // Three objects with three entries each make nine. The journal must hold at least that many, or
  // the erase would run past its end.
  journal.erase(journal.begin(), journal.begin() + 9);  // awake/enable/start of each
  // Objects destroyed earlier in the same pass still get their update. Teardown then goes object
  // by object, disable followed by destroy, rather than disabling all of them first.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"o0.update", "o1.update", "o2.update", "o0.disable", "o0.destroy",
                                      "o1.disable", "o1.destroy", "o2.disable", "o2.destroy"}));
  EXPECT_EQ(engine.objectCount(), 0u);
  engine.runFrame(0.02);  // nothing left to touch freed memory
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildrenAndWeakRefsNotice) {
  SceneObject& parent = engine.create("P");
  SceneObject& child = engine.create("C", &parent);
  // A weak reference is what may be tested after the frame; the plain reference to the child
  // dangles once the object is freed.
  Weak<SceneObject> weakChild = child.weak();
  parent.destroy();
  EXPECT_TRUE(weakChild) << "still there until the end of the frame";
  engine.runFrame(0.02);
  EXPECT_FALSE(weakChild);
  EXPECT_TRUE(engine.roots().empty());
}

// The tree is Card, then Interior, then Imatge, and the copy must hold its own objects at both
// lower levels. Paths given to find start below the object it is called on.
TEST_F(LifecycleTest, TemplatesCopyTheirTreeAndComponentsAsClones) {
  SceneObject& proto = engine.create("Card");
  proto.setActive(false);
  addRecorder(proto, "card");
  SceneObject& interior = engine.create("Interior", &proto);
  engine.create("Imatge", &interior).setLocalPosition({3, 4, 0});
  SceneObject& board = engine.create("Board");

  // The prototype wakes here, before it is copied, which accounts for one of the two card.awake
  // entries counted below.
  proto.setActive(true);
  SceneObject& copy = engine.instantiate(proto, &board);
  EXPECT_EQ(copy.name(), "Card(Clone)");
  EXPECT_EQ(copy.parent(), &board);
  ASSERT_NE(copy.find("Interior/Imatge"), nullptr);
  EXPECT_EQ(copy.find("Interior/Imatge")->localPosition().x, 3);
  EXPECT_NE(copy.find("Interior/Imatge"), proto.find("Interior/Imatge"));
  Recorder* r = copy.get<Recorder>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->tag, "card");
  EXPECT_EQ(&r->object(), &copy);
  // The copy's entry carries the name "card", so its tag was already copied when it woke. Copying
  // fields after awake would record ".awake" and leave the count at one.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "card.awake"), 2)
      << "prototype and copy each wake once";
}

TEST_F(LifecycleTest, SiblingIndexAndFindFirstActive) {
  SceneObject& parent = engine.create("P");
  SceneObject& a = engine.create("A", &parent);
  SceneObject& b = engine.create("B", &parent);
  SceneObject& c = engine.create("C", &parent);
  // An index of -1 means last, so A, B, C becomes B, C, A. Moving C to 0 then gives C, B, A.
  a.setSiblingIndex(-1);
  EXPECT_EQ(parent.child(0), &b);
  EXPECT_EQ(parent.child(2), &a);
  c.setSiblingIndex(0);
  EXPECT_EQ(c.siblingIndex(), 0);
  EXPECT_EQ(parent.childCount(), 3);

  addRecorder(b, "b");
  // C comes first among the siblings, but its recorder is disabled, so the search must pass over
  // it and find B's. Once B is inactive, neither one qualifies.
  addRecorder(c, "c").setEnabled(false);
  EXPECT_EQ(engine.findFirstActive<Recorder>()->tag, "b");
  b.setActive(false);
  EXPECT_EQ(engine.findFirstActive<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, WorldAndLocalTransformsCompose) {
  SceneObject& parent = engine.create("P");
  parent.setPosition({10, 0, 0});
  parent.setLocalRotation(90);
  parent.setLocalScale({2, 2, 1});
  SceneObject& child = engine.create("C", &parent);
  child.setLocalPosition({1, 0, 0});
  // Scale applies first, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90
  // degrees to (0, 2), and moves to (10, 2).
  EXPECT_NEAR(child.position().x, 10, 1e-4);
  EXPECT_NEAR(child.position().y, 2, 1e-4);
  EXPECT_NEAR(child.rotation(), 90, 1e-4);
  child.setPosition({0, 0, 0});
  // The inverse runs in the opposite order: the world origin less (10, 0) is (-10, 0), turned back
  // by 90 degrees it is (0, 10), and halved it is (0, 5).
  EXPECT_NEAR(child.localPosition().y, 5, 1e-4);
  const Vec2 back = child.worldToLocal(child.localToWorld({1, 1}));
  EXPECT_NEAR(back.x, 1, 1e-4);
  EXPECT_NEAR(back.y, 1, 1e-4);
}

}  // namespace
}  // namespace wumbly
