// Playing the memory game as a child would: only taps on screen positions,
// found the way a scene dump shows them (unique paths and screen rectangles),
// from the first card to the win layer's buttons.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "games/memory/game2_memory.h"
#include "games/memory/memory_test_scene.h"
#include "platform/core/scene_object.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui.h"

namespace wumbly {
namespace {

using testing::MemoryTestScene;

// What a dump of the scene tells about each card: its lid's place on screen and
// the name of the picture under it.
struct DumpedCard {
  std::string path;
  Vec2 lid;
  std::string picture;
};

std::vector<DumpedCard> dumpCards(const Engine& e) {
  std::vector<DumpedCard> out;
  for (SceneObject* o : hierarchyOrder(e)) {
    if (!o->activeInHierarchy() || o->name() != "prefabCarta(Clone)") continue;
    const SceneObject* lid = o->find("Tapa");
    const RawImage* raw = o->find("Interior/Imatge")->get<RawImage>();
    out.push_back({uniquePath(*o), screenRect(e, *lid).centre(), pictureName(raw->texture)});
  }
  return out;
}

struct MemoryPlayTest : ::testing::Test {
  MemoryTestScene scene{1, {1280, 720, 7}};
  EngineRunner& rt = scene.rt;
  Engine& e = scene.engine();

  MemoryPlayTest() { scene.start(); }
  int heardCount(const std::string& clip) const {
    int n = 0;
    for (auto& h : scene.happened) n += h.kind == "sound" && h.text == clip;
    return n;
  }
  SceneObject* find(const std::string& path) { return findByUniquePath(e, path); }
};

TEST_F(MemoryPlayTest, TappingEveryPairOpensTheWinLayerAndItsButtonsWork) {
  const std::vector<DumpedCard> cards = dumpCards(e);
  ASSERT_EQ(cards.size(), 8u);
  EXPECT_EQ(cards[0].path, "Canvas/board/prefabCarta(Clone)[0]");
  std::map<std::string, std::vector<Vec2>> byPicture;
  for (auto& c : cards) byPicture[c.picture].push_back(c.lid);
  ASSERT_EQ(byPicture.size(), 4u);

  // A wrong guess first: two different pictures close again.
  auto first = byPicture.begin(), second = std::next(first);
  rt.tap(first->second[0]);
  rt.tap(second->second[0]);
  rt.advance(1.3);
  EXPECT_EQ(heardCount("sfx/wrong"), 1);

  for (auto& [picture, lids] : byPicture) {
    rt.tap(lids[0]);
    rt.tap(lids[1]);
    rt.advance(1.3);
  }
  EXPECT_EQ(heardCount("sfx/card_turn"), 10);
  EXPECT_EQ(heardCount("sfx/right"), 4);
  EXPECT_EQ(heardCount("sfx/win"), 1);
  SceneObject* layer = find("Canvas/WinLayer");
  ASSERT_NE(layer, nullptr);
  EXPECT_TRUE(layer->activeInHierarchy());

  // The buttons come after the celebration; the dump finds them by name.
  rt.advance(5);
  SceneObject* again = find("Canvas/WinLayer/menuExit/btnContinue");
  ASSERT_NE(again, nullptr);
  ASSERT_TRUE(again->activeInHierarchy());
  scene.loads.clear();
  rt.tap(screenRect(e, *again).centre());
  EXPECT_EQ(scene.loads, (std::vector<std::string>{"Game2_Memory"}));
  rt.step();
  EXPECT_EQ(scene.game().pairsFound(), 0) << "a fresh game";
  EXPECT_FALSE(find("Canvas/WinLayer")->activeInHierarchy());
  EXPECT_EQ(dumpCards(e).size(), 8u);

  // Back to the menu from the top-left button.
  rt.tap(screenRect(e, *find("Canvas/btnBack")).centre());
  EXPECT_EQ(scene.loads, (std::vector<std::string>{"Game2_Memory", "MainMenu"}));
}

TEST_F(MemoryPlayTest, OpenAndMatchedCardsTakeNoPresses) {
  std::map<std::string, std::vector<Vec2>> byPicture;
  for (auto& c : dumpCards(e)) byPicture[c.picture].push_back(c.lid);
  const auto& pair = byPicture.begin()->second;
  rt.tap(pair[0]);
  rt.tap(pair[1]);
  rt.advance(1.3);
  ASSERT_EQ(scene.game().pairsFound(), 1);

  // Tapping the found pair again: no sound, no second count, and the next
  // real pair still starts from its first card.
  const std::size_t before = scene.happened.size();
  rt.tap(pair[0]);
  rt.tap(pair[1]);
  rt.advance(1.3);
  EXPECT_EQ(scene.happened.size(), before);
  EXPECT_EQ(scene.game().pairsFound(), 1);

  const auto& next = std::next(byPicture.begin())->second;
  rt.tap(next[0]);
  rt.advance(0.5);
  rt.tap(next[0]);  // the open first card again: its lid is gone, nothing happens
  rt.tap(next[1]);
  rt.advance(1.3);
  EXPECT_EQ(scene.game().pairsFound(), 2);
}

// Every closed card of the board lies on a w x h screen, large enough for a
// small finger, none over another (the lids of the `found` cards are gone).
void expectBoardFits(MemoryTestScene& s, int w, int h, std::set<int> found = {}) {
  std::vector<ScreenRect> rects;
  for (int k = 0; k < int(s.game().cards().size()); ++k)
    if (!found.count(k))
      rects.push_back(screenRect(s.engine(), *s.game().cards()[std::size_t(k)]->find("Tapa")));
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const ScreenRect& r = rects[i];
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.x + r.w, float(w));
    EXPECT_LE(r.y + r.h, float(h));
    // Large enough for a small finger: a good share of the screen's short side.
    EXPECT_GE(r.w, 0.09f * float(std::min(w, h)));
    for (std::size_t j = i + 1; j < rects.size(); ++j) {
      const ScreenRect& o = rects[j];
      const bool apart = r.x + r.w <= o.x || o.x + o.w <= r.x || r.y + r.h <= o.y || o.y + o.h <= r.y;
      EXPECT_TRUE(apart) << i << " and " << j;
    }
  }
}

TEST_F(MemoryPlayTest, EveryBoardFitsTheScreenWithoutOverlaps) {
  struct Shape {
    int w, h;
  };
  // A wide phone, a tablet and a phone held upright.
  for (Shape shape : {Shape{1280, 720}, Shape{1024, 768}, Shape{1080, 1920}})
    for (int difficulty : {1, 2, 3}) {
      SCOPED_TRACE(std::to_string(shape.w) + "x" + std::to_string(shape.h) + " difficulty " +
                   std::to_string(difficulty));
      MemoryTestScene s(difficulty, {shape.w, shape.h, 3});
      s.start();
      s.rt.step();  // the canvas has fitted itself to the screen's shape
      expectBoardFits(s, shape.w, shape.h);
    }
}

TEST_F(MemoryPlayTest, TurningTheScreenMidGameLaysTheBoardOutAgainWithEveryCardKept) {
  MemoryTestScene s(3, {1280, 720, 3});
  s.start();
  s.rt.step();
  std::vector<std::string> dealt;
  for (SceneObject* c : s.game().cards()) dealt.push_back(Game2_Memory::pictureOf(*c));
  // One pair found before the turn.
  int a = 0, b = 1;
  while (b < int(dealt.size()) && dealt[std::size_t(b)] != dealt[0]) ++b;
  ASSERT_LT(b, int(dealt.size()));
  s.game().onClickCarta(a);
  s.game().onClickCarta(b);
  s.rt.advance(1.5);
  ASSERT_EQ(s.game().pairsFound(), 1);
  for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{1280, 720}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    s.engine().screen().setSize(w, h);
    s.rt.step();
    s.rt.step();
    expectBoardFits(s, w, h, {a, b});
    std::vector<std::string> now;
    for (SceneObject* c : s.game().cards()) now.push_back(Game2_Memory::pictureOf(*c));
    EXPECT_EQ(now, dealt) << "the deal changed with the turn";
    EXPECT_EQ(s.game().pairsFound(), 1);
  }
}

}  // namespace
}  // namespace wumbly
