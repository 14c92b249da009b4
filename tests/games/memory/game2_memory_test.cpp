// The memory game's rules and timing: board sizes and layout, the deal, and
// what happens from the press on the second card of a pair onwards.
#include "games/memory/game2_memory.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "games/memory/memory_card.h"
#include "games/memory/memory_pictures.h"
#include "games/memory/memory_test_scene.h"
#include "platform/audio/sound_player.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/render/render_components.h"
#include "platform/services/resources.h"
#include "platform/ui/ui.h"

namespace wumbly {
namespace {

using testing::Happening;
using testing::MemoryTestScene;

// A state change is only seen after a whole step, so a check can notice it up to one step late;
// the extra microsecond absorbs rounding in the summed clock.
constexpr double kFrame = EngineRunner::kStep + 1e-6;

// The named part must exist and carry an Animator, since neither lookup is checked. A part that
// has not played anything yet reports an empty state, which the tests use to show that a press was
// ignored.
const std::string& animState(const SceneObject& card, const char* part) {
  return card.find(part)->get<Animator>()->state();
}

// Card numbers of the first two cards that show equal, and unequal, pictures.
std::pair<int, int> findPair(const Game2_Memory& g, bool equal) {
  // Scans index pairs in order with a < b, so pictures dealt as A B A B give (0, 2) for equal and
  // (0, 1) for unequal.
  const auto& cards = g.cards();
  for (int a = 0; a < int(cards.size()); ++a)
    for (int b = a + 1; b < int(cards.size()); ++b)
      if ((Game2_Memory::pictureOf(*cards[a]) == Game2_Memory::pictureOf(*cards[b])) == equal) return {a, b};
  // No such pair on the board. Callers must not index cards with this.
  return {-1, -1};
}

// Starts a fresh scene for each test and measures every delay on the engine's clock. `rt` refers
// into `scene`, so `scene` has to stay declared before it.
struct MemoryGameTest : ::testing::Test {
  MemoryTestScene scene;
  EngineRunner& rt = scene.rt;

  MemoryGameTest() { scene.start(); }
  Game2_Memory& game() { return scene.game(); }
  SceneObject& card(int n) { return *game().cards().at(n); }
  double now() { return scene.engine().clock().time; }
  // Runs frames until `cond` holds; how long that took from `t0` (-1: never, within `limit`).
  template <class F>
  double when(double t0, F cond, double limit = 3) {
    // Tested before the first step, so a condition that already holds costs no frame. Time is
    // counted from `t0` and not from this call, so successive calls with the same `t0` measure
    // several moments of one press.
    while (!cond()) {
      // Returning -1 makes the callers' lower bounds fail, so a moment that never comes is not
      // mistaken for an early one.
      if (now() - t0 > limit) return -1;
      rt.step();
    }
    return now() - t0;
  }
  // Presses the second card of a pair between frames; returns the press time.
  double pressPair(int a, int b) {
    // The frame between the two presses gives the first card's sound an earlier time than the
    // returned one, so `scene.since(t0)` starts with the second card's sound.
    game().onClickCarta(a);
    rt.step();
    game().onClickCarta(b);
    return now();
  }
};

TEST(MemoryBoardTest, DifficultyChoosesTheGridAndEveryDealtPictureShowsOnExactlyTwoCards) {
  struct Case {
    int difficulty, cols, rows;
  };
  // Difficulties 0 and 7 lie outside the three known ones and get the easy 4 x 2 board. The hard
  // board is 7 x 4 = 28 cards, so 14 pairs.
  for (const Case c : {Case{1, 4, 2}, Case{2, 4, 3}, Case{3, 7, 4}, Case{0, 4, 2}, Case{7, 4, 2}}) {
    SCOPED_TRACE("difficulty " + std::to_string(c.difficulty));
    MemoryTestScene scene(c.difficulty);
    scene.start();
    Game2_Memory& g = scene.game();
    EXPECT_EQ(g.COLS, c.cols);
    EXPECT_EQ(g.ROWS, c.rows);
    ASSERT_EQ(int(g.cards().size()), c.cols * c.rows);
    EXPECT_EQ(g.pairsToWin(), c.cols * c.rows / 2);

    const auto& known = memoryPictureNames();
    std::map<std::string, int> shown;
    for (SceneObject* card : g.cards()) ++shown[Game2_Memory::pictureOf(*card)];
    EXPECT_EQ(int(shown.size()), g.pairsToWin());
    for (auto& [name, count] : shown) {
      EXPECT_EQ(count, 2) << name;
      EXPECT_NE(std::find(known.begin(), known.end(), name), known.end()) << name;
    }
  }
}

TEST(MemoryBoardTest, ThePicturesDealtVaryFromGameToGame) {
  // Inner sets drop the order of the cards, so the same four pictures shuffled differently count
  // as one deal. Only a different choice of pictures makes `seen` grow.
  std::set<std::set<std::string>> seen;
  for (std::uint64_t seed : {1, 2, 3, 4}) {
    MemoryTestScene scene(1, {1920, 1080, seed});
    scene.start();
    std::set<std::string> names;
    for (SceneObject* card : scene.game().cards()) names.insert(Game2_Memory::pictureOf(*card));
    seen.insert(names);
  }
  EXPECT_GT(seen.size(), 1u) << "four pictures out of the whole set, not always the first four";
}

// A board of a chosen size with the real card template, for layout cases.
struct LayoutScene {
  // Holds the engine and therefore every object that `game` points to. `game` stays null until the
  // scene builder below has run.
  MemoryTestScene base;
  Game2_Memory* game = nullptr;

  explicit LayoutScene(Vec2 boardSize, int difficulty) : base(difficulty) {
    Engine& e = base.engine();
    // The builder captures `this` to fill in `game`, so this object must stay where it is until
    // the scene has been built.
    e.scenes().add("Layout", [this, boardSize](Engine& en) {
      SceneObject& canvas = en.create("Canvas");
      canvas.add<Canvas>();
      SceneObject& board = en.create("board", &canvas);
      board.rect().anchorAt({0, 0});
      board.rect().pivot = {0, 0};
      // An offset from the canvas corner that shows up in no expected card position: cards are
      // placed relative to the board, not to the canvas.
      board.rect().anchoredPosition = {50, 40};
      board.rect().sizeDelta = boardSize;
      SceneObject& g = en.create("Game");
      g.add<SoundPlayer>();
      game = &g.add<Game2_Memory>();
      game->board = &board;
      game->prefabCarta = &addMemoryCard(en, canvas, "prefabCarta");
      for (auto& n : memoryPictureNames()) game->texturasCartas.push_back(en.resources().picture(n));
    });
    base.rt.start("Layout");
    base.rt.step();
  }
};

TEST(MemoryBoardTest, CellsAreSquareAndTheGridIsCentredOnTheBoard) {
  struct Case {
    const char* what;
    Vec2 board;
    int difficulty;
    float cell, offsetX, offsetY;
    bool turned;  // an upright board lays the deal's rows out as columns
  };
  // The cell is the smaller of width / columns and height / rows, and what is left over is split
  // evenly. Wide: min(1000/4, 300/2) = 150, margin (1000 - 4 * 150) / 2 = 200. Tall, as 2 columns
  // by 4 rows: min(400/2, 1000/4) = 200, margin (1000 - 800) / 2 = 100. On the square board both
  // orientations give 200, and the tie keeps the deal unturned.
  for (const Case c :
       {Case{"wide: sized by height, margins left and right", {1000, 300}, 1, 150, 200, 0, false},
        Case{"tall: turned a quarter, sized by width", {400, 1000}, 1, 200, 0, 100, true},
        Case{"square: the deal as dealt", {800, 800}, 1, 200, 0, 200, false},
        Case{"hard board", {1400, 600}, 3, 150, 175, 0, false}}) {
    SCOPED_TRACE(c.what);
    LayoutScene s(c.board, c.difficulty);
    const Game2_Memory& g = *s.game;
    for (int k = 0; k < int(g.cards().size()); ++k) {
      const SceneObject& card = *g.cards()[k];
      const int row = k / g.COLS, col = k % g.COLS;  // row 0 is the lowest row
      // On the turned 400 x 1000 board card 6 has row 1 and col 2, so it stands at x = 200 * 1 =
      // 200 and y = 100 + 200 * 2 = 500.
      const int x = c.turned ? row : col, y = c.turned ? col : row;
      EXPECT_EQ(card.parent(), g.board);
      EXPECT_EQ(card.rectSize(), (Vec2{c.cell, c.cell})) << k;
      EXPECT_NEAR(card.localPosition().x, c.offsetX + c.cell * x, 1e-3) << k;
      EXPECT_NEAR(card.localPosition().y, c.offsetY + c.cell * y, 1e-3) << k;
      EXPECT_EQ(card.localScale(), (Vec3{1, 1, 1}));
    }
  }
}

TEST(MemoryBoardTest, TheLidOfCardColsIsTheFirstOfTheSecondRow) {
  LayoutScene s({800, 400}, 1);
  // With four columns this is card 4, directly above card 0.
  SceneObject& second = *s.game->cards().at(s.game->COLS);
  SceneObject& first = *s.game->cards().at(0);
  EXPECT_NEAR(second.localPosition().x, first.localPosition().x, 1e-3);
  EXPECT_GT(second.localPosition().y, first.localPosition().y);
  // Goes through the lid's own button instead of `onClickCarta`, so it also checks that each lid
  // reports its own card number: a wrong one would open another card.
  second.find("Tapa")->get<Button>()->click();
  EXPECT_EQ(animState(second, "Interior"), "AbrirCarta");
  EXPECT_EQ(animState(first, "Interior"), "");
}

TEST_F(MemoryGameTest, AMatchLocksInputCelebratesAtPointEightAndUnlocksAtOne) {
  const std::pair<int, int> found = findPair(game(), true);
  const int a = found.first, b = found.second;
  ASSERT_GE(a, 0);
  game().onClickCarta(a);
  EXPECT_EQ(animState(card(a), "Tapa"), "AbrirTapa");
  EXPECT_EQ(animState(card(a), "Interior"), "AbrirCarta");
  EXPECT_FALSE(game().stopped()) << "one card open, waiting for the second";
  rt.step();

  // Card `a` is already open, so the helper's first press is the refused repeat; it falls before
  // `t0` and leaves `a` as the first card of the pair.
  const double t0 = pressPair(a, b);
  EXPECT_TRUE(game().stopped());
  EXPECT_EQ(animState(card(b), "Interior"), "AbrirCarta");

  // A third card during the lock: ignored, silently.
  const int other = a == 0 ? (b == 1 ? 2 : 1) : 0;
  // Half a second is still inside the lock and before the celebration at 0.8.
  rt.advance(0.5);
  game().onClickCarta(other);
  EXPECT_EQ(animState(card(other), "Interior"), "");

  const double celebrated = when(t0, [&] { return animState(card(a), "Interior") == "AciertoCarta"; });
  EXPECT_GE(celebrated, 0.8 - 1e-9);
  EXPECT_LT(celebrated, 0.8 + kFrame);
  EXPECT_EQ(animState(card(b), "Interior"), "AciertoCarta");
  EXPECT_TRUE(game().stopped());

  // Still counted from the second press, not from the celebration.
  const double unlocked = when(t0, [&] { return !game().stopped(); });
  EXPECT_GE(unlocked, 1.0 - 1e-9);
  EXPECT_LT(unlocked, 1.0 + kFrame);

  const auto heard = scene.since(t0);
  // Exactly two entries also proves that the third card's press made neither a sound nor a log
  // line.
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].text, "sfx/card_turn");
  EXPECT_DOUBLE_EQ(heard[0].at, t0);
  EXPECT_EQ(heard[1].text, "sfx/right");
  EXPECT_DOUBLE_EQ(heard[1].volume, 1.0);
  EXPECT_EQ(game().pairsFound(), 1);
  EXPECT_FALSE(scene.winLayer().activeSelf());
}

TEST_F(MemoryGameTest, AMismatchShakesAtPointFourClosesAtPointNineAndUnlocksAtOnePointTwo) {
  const std::pair<int, int> found = findPair(game(), false);
  const int a = found.first, b = found.second;
  ASSERT_GE(a, 0);
  const double t0 = pressPair(a, b);
  EXPECT_TRUE(game().stopped());

  const double shaken = when(t0, [&] { return animState(card(a), "Interior") == "FalloCarta"; });
  EXPECT_NEAR(shaken, 0.4, kFrame);
  // The check above would accept a shake up to a frame early; this one rules that out.
  EXPECT_GE(shaken, 0.4 - 1e-9);
  EXPECT_EQ(animState(card(b), "Interior"), "FalloCarta");

  const double closed = when(t0, [&] { return animState(card(a), "Tapa") == "CerrarTapa"; });
  EXPECT_GE(closed, 0.9 - 1e-9);
  EXPECT_LT(closed, 0.9 + kFrame);
  for (int n : {a, b}) {
    EXPECT_EQ(animState(card(n), "Tapa"), "CerrarTapa");
    EXPECT_EQ(animState(card(n), "Interior"), "CerrarCarta");
  }
  // The cards start closing at 0.9 but input stays locked until 1.2, so a card cannot be pressed
  // in the middle of its turn.
  EXPECT_TRUE(game().stopped());

  const double unlocked = when(t0, [&] { return !game().stopped(); });
  EXPECT_GE(unlocked, 1.2 - 1e-9);
  EXPECT_LT(unlocked, 1.2 + kFrame);

  const auto heard = scene.since(t0);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1].text, "sfx/wrong");
  EXPECT_DOUBLE_EQ(heard[1].volume, 0.5);
  EXPECT_NEAR(heard[1].at - t0, 0.4, kFrame);
  EXPECT_EQ(game().pairsFound(), 0);

  // Both cards are closed again, lid up and face edge-on, and can be turned anew.
  rt.advance(0.5);
  for (int n : {a, b}) {
    EXPECT_TRUE(card(n).find("Tapa")->activeSelf());
    EXPECT_FLOAT_EQ(card(n).find("Tapa")->localScale().x, 1);
    EXPECT_FLOAT_EQ(card(n).find("Interior")->localScale().x, 0);
  }
}

TEST_F(MemoryGameTest, PressingTheOpenCardAgainIsRefusedAndStillWaitsForASecondCard) {
  const std::pair<int, int> found = findPair(game(), true);
  const int a = found.first, b = found.second;
  game().onClickCarta(a);
  rt.step();
  // Taken a frame after the first press, so that card's turning sound is not among what is heard
  // from here on.
  const double t1 = now();
  game().onClickCarta(a);
  auto heard = scene.since(t1);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].kind, "log");
  EXPECT_EQ(heard[0].text, "toca una carta diferente... ");
  EXPECT_FALSE(game().stopped());

  rt.step();
  game().onClickCarta(b);
  // Had the refused press cleared the first card, `b` would now count as a first card and input
  // would stay open.
  EXPECT_TRUE(game().stopped());
  rt.advance(1.0);
  EXPECT_EQ(game().pairsFound(), 1) << "the refused press left the first card as the pair's first";
}

TEST_F(MemoryGameTest, PicturesMatchByNameNotByObject) {
  const std::pair<int, int> found = findPair(game(), false);
  const int a = found.first, b = found.second;
  // Each call makes a new Picture, so the two cards share a name but no object. They were dealt as
  // a mismatch, so only the name can make them match.
  auto twin = [] { return std::make_shared<Picture>("memory/twin", 4, 4); };
  card(a).find("Interior/Imatge")->get<RawImage>()->texture = twin();
  card(b).find("Interior/Imatge")->get<RawImage>()->texture = twin();
  const double t0 = pressPair(a, b);
  rt.advance(1.0);
  const auto heard = scene.since(t0);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1].text, "sfx/right");
}

TEST_F(MemoryGameTest, TheWinLayerOpensExactlyOneSecondAfterTheLastPairAndNotBefore) {
  std::map<std::string, std::vector<int>> pairs;
  for (int k = 0; k < int(game().cards().size()); ++k) pairs[Game2_Memory::pictureOf(card(k))].push_back(k);
  ASSERT_EQ(pairs.size(), 4u);
  int found = 0;
  double t0 = 0;
  for (auto& [name, cards] : pairs) {
    EXPECT_FALSE(scene.winLayer().activeSelf()) << "after " << found << " pairs";
    t0 = pressPair(cards[0], cards[1]);
    // Presses during the lock are ignored, so the next pair has to wait for the unlock. The last
    // pair skips the wait, which leaves the clock at its second press for the measurement below.
    if (++found < 4) when(t0, [&] { return !game().stopped(); });
  }
  const double opened = when(t0, [&] { return scene.winLayer().activeInHierarchy(); });
  EXPECT_GE(opened, 1.0 - 1e-9);
  EXPECT_LT(opened, 1.0 + kFrame);
  EXPECT_FALSE(game().stopped()) << "input unlocks in the same moment";
  EXPECT_EQ(game().pairsFound(), 4);
}

}  // namespace
}  // namespace wumbly
