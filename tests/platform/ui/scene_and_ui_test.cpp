// Scene loading, the canvas and the event system that turns touches into presses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/trace.h"
#include "platform/runner/engine_runner.h"
#include "platform/ui/ui.h"

namespace wumbly {
namespace {

// Runs scene changes, button presses, rect layout, image fill and object paths on small object
// trees built by hand. The scene tests collect trace events in lists, so the order and number of
// loads or logs can be compared at the end. The press tests share a fixture whose buttons append
// their names to one list, which shows what took each tap and in which order. A requested load is
// seen only after the runner has stepped a frame, so each test steps before it reads the outcome.
class Marker : public ComponentOf<Marker> {
 public:
  // Points at a counter owned by the test, so the count can still be read once the object is gone.
  int* destroyed = nullptr;

 protected:
  void onDestroy() override {
    if (destroyed) ++*destroyed;
  }
};

TEST(SceneTest, LoadHappensAtTheEndOfTheFrameAndKeepsKeptObjects) {
  EngineRunner rt;
  Engine& e = rt.engine();
  int destroyed = 0;
  std::vector<std::string> scenes;
  e.trace().listen([&](const TraceEvent& ev) {
    if (ev.kind == "scene") scenes.push_back(ev.text("name"));
  });
  e.scenes().add("A", [&](Engine& en) { en.create("FromA").add<Marker>().destroyed = &destroyed; });
  e.scenes().add("B", [](Engine& en) { en.create("FromB"); });
  rt.start("A");
  SceneObject& manager = e.create("Manager");
  // Manager is a root object made while A is running; without this call it would go with A when B
  // loads.
  e.keepAcrossLoads(manager);

  e.scenes().load("B");
  EXPECT_NE(e.find("FromA"), nullptr) << "nothing changes before the frame ends";
  rt.step();
  EXPECT_EQ(e.find("FromA"), nullptr);
  EXPECT_EQ(destroyed, 1);
  EXPECT_NE(e.find("FromB"), nullptr);
  EXPECT_EQ(e.find("Manager"), &manager);
  EXPECT_EQ(e.scenes().activeName(), "B");
  // B was added second and the index counts from zero.
  EXPECT_EQ(e.scenes().activeIndex(), 1);

  e.scenes().reload();
  rt.step();
  // The two roots are the kept Manager and one new FromB; a leftover FromB from the first load
  // would make three.
  EXPECT_EQ(e.roots().size(), 2u) << "a reload builds the scene afresh, once";
  EXPECT_EQ(scenes, (std::vector<std::string>{"A", "B", "B"}));
}

TEST(SceneTest, AnUnknownSceneLogsOnceAndKeepsTheCurrentOne) {
  EngineRunner rt;
  Engine& e = rt.engine();
  std::vector<std::string> logs;
  e.trace().listen([&](const TraceEvent& ev) {
    if (ev.kind == "log") logs.push_back(ev.text("text"));
  });
  // The empty sink keeps the expected message off the test's output; the trace listener still
  // receives it, and that is what gets counted.
  e.log().setSink([](const std::string&) {});
  e.scenes().add("A", [](Engine& en) { en.create("FromA"); });
  rt.start("A");
  e.scenes().load("Game4_Paint");
  rt.step();
  EXPECT_EQ(e.scenes().activeName(), "A");
  EXPECT_NE(e.find("FromA"), nullptr);
  // Stops the test here if nothing was logged, since the next line reads the first entry.
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("Game4_Paint"), std::string::npos);
}

// The members depend on their order: the engine reference comes from the runner, and the canvas is
// created through that reference, so keep the runner first.
struct PressTest : ::testing::Test {
  EngineRunner rt{{1280, 720, 1}};
  Engine& e = rt.engine();
  SceneObject& canvas = e.create("Canvas");
  std::vector<std::string> clicks;

  PressTest() { canvas.add<Canvas>(); }

  // A full-screen-reference-space button at the given layout rectangle (1920×1080 reference).
  SceneObject& button(const std::string& name, Vec2 pos, Vec2 size, SceneObject* parent = nullptr) {
    SceneObject& b = e.create(name, parent ? parent : &canvas);
    // With anchors and pivot all at the lower-left corner, the position given is the button's own
    // lower-left corner, measured from that of its parent.
    b.rect().anchorMin = b.rect().anchorMax = {0, 0};
    b.rect().pivot = {0, 0};
    b.rect().anchoredPosition = pos;
    b.rect().sizeDelta = size;
    b.add<Image>();
    // The name is captured by value because the click can come long after the caller's string is
    // gone.
    b.add<Button>().addClick([this, name] { clicks.push_back(name); });
    return b;
  }
};

TEST_F(PressTest, APressReachesOnlyTheTopmostButtonAndPicturesInsidePressTheirButton) {
  // At 2/3 scale Under covers screen x 0..640, y 360..720 and Over covers x 0..320, y 540..720.
  // The first tap lies in both, while the tap at (500, 500) lies in Under alone.
  button("Under", {0, 0}, {960, 540});
  SceneObject& over = button("Over", {0, 0}, {480, 270});
  SceneObject& icon = e.create("Icon", &over);
  icon.rect().sizeDelta = {100, 100};
  // The icon has a picture but no button of its own, so a press on it has to be handed up to Over.
  icon.add<Image>();
  rt.step();
  // The canvas maps 1920×1080 onto 1280×720: the overlap's lower-left is at screen (0, 720).
  rt.tap(Vec2{50, 700});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Over"}));
  const Vec2 iconCentre = screenRect(e, icon).centre();
  rt.tap(iconCentre);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Over", "Over"}));
  rt.tap(Vec2{500, 500});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Over", "Over", "Under"}));
}

TEST_F(PressTest, ABlockerSwallowsPressesAndAReleaseElsewhereIsNoClick) {
  button("Play", {0, 0}, {960, 540});
  SceneObject& blocker = e.create("Blocker", &canvas);
  blocker.rect().anchorMin = {0, 0};
  blocker.rect().anchorMax = {1, 1};
  // A picture with no button on itself or on its parent still catches the press, which then ends
  // there and does not fall through to Play.
  blocker.add<Image>();
  rt.step();
  rt.tap(Vec2{100, 600});
  EXPECT_TRUE(clicks.empty());

  blocker.setActive(false);
  rt.down(0, {100, 600});
  rt.step();
  // Play covers screen x 0..640, y 360..720, so the finger goes down inside it at (100, 600) and
  // is lifted outside it at (1200, 50).
  rt.move(0, {1200, 50});
  rt.up(0, {1200, 50});
  rt.step();
  EXPECT_TRUE(clicks.empty()) << "pressed on Play, released outside it";
  // A complete tap afterwards shows that the abandoned press left nothing behind that blocks the
  // next one.
  rt.tap(Vec2{100, 600});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));
}

TEST_F(PressTest, AButtonSquashedToZeroWidthTakesNoPresses) {
  button("Under", {0, 0}, {1920, 1080});
  SceneObject& turning = button("Turning", {0, 0}, {480, 270});
  // Zero x scale leaves no width. The tap at (50, 700) would hit Turning at full size, so its
  // landing on Under proves the squashed button is passed over.
  turning.setLocalScale({0, 1, 1});
  rt.step();
  rt.tap(Vec2{50, 700});
  rt.tap(Vec2{1000, 100});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Under", "Under"}));
}

// A picture cut by a straight fill takes presses only on the part it shows
// (a mole half out of its hole is pressed on the half above the rim).
TEST_F(PressTest, AFilledPictureTakesPressesOnlyWhereItShows) {
  button("Under", {0, 0}, {1920, 1080});
  SceneObject& mole = button("Mole", {0, 0}, {480, 540});
  Image& img = *mole.get<Image>();
  img.type = ImageType::Filled;
  img.fillMethod = FillMethod::VerticalTop;
  // Half of the mole's 360 screen pixels is 180, so the cut runs at y 540: a tap at y 400 is on
  // the shown part and one at y 700 goes through to Under. Switching the fill method swaps the two
  // results.
  img.setFillAmount(0.5f);
  rt.step();
  // The mole spans screen x 0..320, y 360..720; its top half, y 360..540, shows.
  rt.tap(Vec2{100, 400});
  rt.tap(Vec2{100, 700});
  img.fillMethod = FillMethod::Vertical;  // now the bottom half shows
  rt.tap(Vec2{100, 400});
  rt.tap(Vec2{100, 700});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Mole", "Under", "Under", "Mole"}));
}

TEST(RectTransformTest, StretchFillsTheParentWithNoOffsetLeft) {
  RectTransform r;
  r.anchoredPosition = {40, -25};
  r.sizeDelta = {10, 10};
  // The position and size set above are deliberately not zero, so an offset that survived the
  // stretch would show in the checks below.
  r.stretch();
  // This rect runs from -100 to 100 and from -50 to 50, so its centre is the origin and a child
  // that fills it sits at (0, 0).
  const Rect parent{-100, -50, 200, 100};
  EXPECT_EQ(r.size({200, 100}).x, 200);
  EXPECT_EQ(r.localPosition(parent).x, 0);
  EXPECT_EQ(r.localPosition(parent).y, 0);
}

TEST(ImageTest, FillAmountIsClampedToZeroToOne) {
  Engine e;
  Image& img = e.create("I").add<Image>();
  for (auto [in, out] : std::vector<std::pair<float, float>>{{-0.5f, 0}, {0.25f, 0.25f}, {1.7f, 1}}) {
    img.setFillAmount(in);
    EXPECT_FLOAT_EQ(img.fillAmount(), out);
  }
}

TEST(UniquePathTest, SameNamedSiblingsGetIndicesThatFindTheirObject) {
  EngineRunner rt;
  Engine& e = rt.engine();
  SceneObject& board = e.create("Board");
  SceneObject& proto = e.create("Card");
  e.create("Tapa", &proto);
  std::vector<SceneObject*> cards;
  for (int i = 0; i < 3; ++i) cards.push_back(&e.instantiate(proto, &board));
  // Indices count from zero among siblings of the same name, so the third clone is [2]; a name
  // with no twin, such as Tapa or the prototype, gets no index.
  EXPECT_EQ(uniquePath(*cards[2]), "Board/Card(Clone)[2]");
  EXPECT_EQ(uniquePath(*cards[0]->find("Tapa")), "Board/Card(Clone)[0]/Tapa");
  EXPECT_EQ(uniquePath(proto), "Card");
  // Round trip: the path made for an object must lead back to that very object, also for clones
  // that share a name.
  for (SceneObject* o : hierarchyOrder(e)) EXPECT_EQ(findByUniquePath(e, uniquePath(*o)), o);
  EXPECT_EQ(findByUniquePath(e, "Board/Card(Clone)[7]"), nullptr);
  // Nine objects: Board, Card and its Tapa, then three clones with a Tapa each.
  EXPECT_EQ(hierarchyOrder(e).size(), 9u);
  // The walk a dump takes meets the same objects in the same order, each
  // with the path it would be found by.
  std::vector<SceneObject*> walked;
  walkHierarchy(e, [&](SceneObject& o, const std::string& path) {
    walked.push_back(&o);
    EXPECT_EQ(path, uniquePath(o));
  });
  EXPECT_EQ(walked, hierarchyOrder(e));
}

}  // namespace
}  // namespace wumbly
