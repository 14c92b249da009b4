// The matching game's rules and timing: where a line starts and what ends it,
// a wrong pair's locked second, a line let go half-way, complete boards, the
// bar, and the row kept between visits.
#include "games/matching/game9_relacionar.h"

#include <gtest/gtest.h>

#include <set>

#include "games/kit/frame_shot.h"
#include "games/matching/matching_pictures.h"
#include "games/matching/matching_test_scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/render/render_components.h"
#include "platform/services/settings_store.h"
#include "platform/ui/ui.h"
#include "shell/settings_keys.h"

namespace wumbly {
namespace {

using testing::MatchingTestScene;

constexpr double kFrame = EngineRunner::kStep;
const char* const kKey = GAME9_RELACIONAR.key;
const Vec3 kRest{0, 0, Game9_Relacionar::kRestZ};

struct MatchingTest : ::testing::Test {
  MatchingTestScene scene;
  EngineRunner& rt = scene.rt;
  MatchingTest() { scene.start(); }
  Game9_Relacionar& game() { return scene.game(); }
  LineRenderer& line(int k) { return *game().lineRenderer[k]; }
  // Exact comparison is meant: an unused or cleared line has both ends put back on precisely this
  // point, so a line with even one end moved does not count as at rest.
  bool atRest(int k) { return line(k).positions[0] == kRest && line(k).positions[1] == kRest; }
  // Touch points count from the top-left corner while line ends are in engine coordinates, so
  // points are converted before they are compared. Drawn ends lie at z 0.
  Vec3 world(Vec2 topLeft) {
    const Vec2 e = rt.toEngine(topLeft);
    return {e.x, e.y, 0};
  }
  // Half a unit of slack in x and y absorbs the conversion between pixels and engine units; z has
  // to match as a float.
  void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 0.5f);
    EXPECT_NEAR(a.y, b.y, 0.5f);
    EXPECT_FLOAT_EQ(a.z, b.z);
  }
  // The set of pictures a column shows.
  std::set<std::string> shown(const std::string& column) {
    std::set<std::string> s;
    for (auto& p : scene.pieces(column)) s.insert(p.picture);
    return s;
  }
  // `from` is 0 for the left column and 3 for the right. Table entries count from 1, hence the -1:
  // an entry of 1 is the first name. Sets are compared because the order of the pieces within a
  // column is not under test.
  std::set<std::string> rowPictures(int row, int from) {
    std::set<std::string> s;
    for (int c = from; c < from + 3; ++c)
      s.insert(matchingPictureNames()[Game9_Relacionar::_ARRAY_LEVELS[row][c] - 1]);
    return s;
  }
  // Joins all three pairs; returns when the last was joined.
  double completeBoard() {
    // If the board did not complete, the time returned is that of an earlier completion, or -1
    // when there was none.
    for (int pair = 1; pair <= 3; ++pair) scene.drawLine(pair, pair);
    return scene.lastHeard("sfx/complete");
  }
};

TEST_F(MatchingTest, ALineStartsWhereTheFingerFindsAPieceAndOnlyTheOtherSideEndsIt) {
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(atRest(k));
  // From empty space nothing is drawn until the finger reaches a piece.
  const Vec2 middle = (scene.left(1) + scene.right(1)) * 0.5f;
  // The finger lands off the pieces on purpose, so that the line has to begin from a move and not
  // from the press.
  rt.down(0, middle + Vec2{0, 40});
  rt.step();
  rt.move(0, middle);
  rt.step();
  EXPECT_TRUE(atRest(0));
  EXPECT_TRUE(scene.happened.empty() || scene.heard("sfx/touch") == 0);
  testing::slideFinger(rt, {middle, scene.left(1)});
  EXPECT_EQ(scene.heard("sfx/touch"), 1);
  // `mark` names the loose end: 0 is the right-hand end and 1 the left-hand one, the same order as
  // `positions`. It is -1 for a line that has not begun or was let go.
  EXPECT_EQ(game().mark(0), 0) << "started on the left: the right-hand end follows the finger";
  expectNear(line(0).positions[1], world(scene.left(1)));

  // The other left pieces are passed over; the free end follows the finger.
  testing::slideFinger(rt, {scene.left(1), scene.left(2), scene.left(3)});
  // The 30 pixels take the finger off the piece's centre, which shows that the end follows the
  // finger itself and does not snap to the piece passed over.
  rt.move(0, scene.left(3) + Vec2{30, 0});
  rt.step();
  EXPECT_EQ(scene.heard("sfx/touch"), 1);
  expectNear(line(0).positions[0], world(scene.left(3) + Vec2{30, 0}));
  expectNear(line(0).positions[1], world(scene.left(1)));

  // The right piece of the same pair joins them.
  double t = scene.now();
  testing::slideFinger(rt, {scene.left(3) + Vec2{30, 0}, scene.right(1)});
  // The touch that began the line came before `t`, so the one heard here is for reaching the other
  // side, followed by the verdict.
  EXPECT_EQ(scene.soundsSince(t), (std::vector<std::string>{"sfx/touch", "sfx/right"}));
  EXPECT_EQ(game().pairsJoined(), 1);
  expectNear(line(0).positions[0], world(scene.right(1)));
  expectNear(line(0).positions[1], world(scene.left(1)));
  // Joined pieces are dimmed to 150 of 255, about 0.588.
  EXPECT_NEAR(scene.find("_zona_left", 1).alpha, 150 / 255.f, 1e-3);
  EXPECT_NEAR(scene.find("_zona_right", 1).alpha, 150 / 255.f, 1e-3);

  // The finger still down draws nothing of the next line and scores nothing,
  // and the joined pieces answer no more.
  t = scene.now();
  testing::slideFinger(rt, {scene.right(1), middle, scene.left(1) + Vec2{10, 0}});
  EXPECT_TRUE(atRest(1));
  EXPECT_EQ(game().mark(1), -1);
  EXPECT_TRUE(scene.soundsSince(t).empty());
  rt.up(0, scene.left(1));
  // The first step delivers the lift and the second gives the game time to clear a loose line,
  // which must not happen to a joined one.
  rt.step();
  rt.step();
  expectNear(line(0).positions[1], world(scene.left(1)));  // the joined line stays

  // From the right side, the other right pieces are passed over too.
  t = scene.now();
  testing::dragFinger(rt, {scene.right(2), scene.right(3), scene.left(2)});
  // Two touches for three pieces visited: the start and the far end. The piece passed over on the
  // same side adds none.
  EXPECT_EQ(scene.soundsSince(t), (std::vector<std::string>{"sfx/touch", "sfx/touch", "sfx/right"}));
  EXPECT_EQ(game().pairsJoined(), 2);
}

TEST_F(MatchingTest, AWrongPairShowsItsLineRedAndShakingForOneSecondAndTakesNoTouchesMeanwhile) {
  const Color own = line(0).color;
  const double t = scene.now();
  scene.drawLine(1, 2, false);
  const double wrong = scene.lastHeard("sfx/wrong");
  EXPECT_EQ(scene.soundsSince(t), (std::vector<std::string>{"sfx/touch", "sfx/touch", "sfx/wrong"}));
  EXPECT_TRUE(game().stopped());
  EXPECT_EQ(line(0).color, Game9_Relacionar::kLineWrong) << "shown wrong at once";
  // It shakes across itself, then rests where it was drawn, red to the end.
  bool moved = false;
  for (int i = 0; i < 6; ++i, rt.step())
    moved = moved || std::abs(line(0).positions[0].y - world(scene.right(2)).y) > 2;
  EXPECT_TRUE(moved) << "the wrong line shakes";
  rt.up(0, scene.right(2));
  rt.step();
  // A touch during that second does nothing (a quick one, to end within it).
  testing::dragFinger(rt, {scene.left(3), scene.right(3)}, true, 60);
  EXPECT_EQ(scene.heard("sfx/touch"), 2);
  rt.advance(wrong + 1 - kFrame - scene.now());
  expectNear(line(0).positions[0], world(scene.right(2)));
  expectNear(line(0).positions[1], world(scene.left(1)));
  EXPECT_EQ(line(0).color, Game9_Relacionar::kLineWrong);
  EXPECT_FALSE(atRest(0)) << "still shown just before the second is up";
  rt.step();
  rt.step();
  EXPECT_TRUE(atRest(0));
  EXPECT_EQ(line(0).color, own) << "its own colour again for the next try";
  EXPECT_FALSE(game().stopped());
  EXPECT_EQ(game().mark(0), -1);
  EXPECT_EQ(game().pairsJoined(), 0);
  scene.drawLine(3, 3);
  EXPECT_EQ(game().pairsJoined(), 1) << "touches count again";
}

// On screen: the middle of a wrong line is red while it is shown, where a
// line of the same board drawn right is its own colour.
TEST(MatchingLookTest, AWrongLineIsRedOnScreenWhileItIsShown) {
  testing::MatchingTestScene scene({960, 540, 3});
  testing::FrameShot shot(scene.engine());
  scene.start();
  auto red = [](int r, int g, int b) { return r > 180 && g < 100 && b < 100; };
  auto middleOf = [&](int from, int to) {
    const Vec2 m = (scene.left(from) + scene.right(to)) * 0.5f;
    return ScreenRect{m.x - 25, m.y - 25, 50, 50};
  };
  scene.drawLine(1, 2, false);
  scene.rt.advance(0.2);
  shot.take();
  EXPECT_GT(shot.share(middleOf(1, 2), red), 0.1);
  scene.rt.up(0, scene.right(2));
  scene.rt.advance(1);
  scene.drawLine(3, 3, false);
  shot.take();
  EXPECT_EQ(shot.share(middleOf(3, 3), red), 0) << "a right line keeps its own colour";
}

TEST_F(MatchingTest, ALineLetGoHalfWayVanishesOnTheNextStepAndJoinedLinesStay) {
  scene.drawLine(2, 2);
  testing::dragFinger(rt, {scene.left(3), (scene.left(3) + scene.right(3)) * 0.5f}, false);
  EXPECT_FALSE(atRest(1));
  rt.up(0, (scene.left(3) + scene.right(3)) * 0.5f);
  rt.step();
  rt.step();
  EXPECT_TRUE(atRest(1));
  EXPECT_EQ(game().mark(1), -1);
  expectNear(line(0).positions[0], world(scene.right(2)));
  expectNear(line(0).positions[1], world(scene.left(2)));
  // A cancelled touch ends the same way.
  testing::dragFinger(rt, {scene.right(3), (scene.left(3) + scene.right(3)) * 0.5f}, false);
  rt.cancel(0);
  rt.step();
  rt.step();
  EXPECT_TRUE(atRest(1));
}

TEST_F(MatchingTest, FourBoardsFillTheBarByQuartersAndTheLastOpensTheWinLayer) {
  // Each board adds 0.26, giving 0.26, 0.52 and 0.78; the fourth reads 1, not 1.04.
  const float fills[] = {0.26f, 0.52f, 0.78f, 1.f};
  for (int board = 0; board < 4; ++board) {
    SCOPED_TRACE("board " + std::to_string(board + 1));
    // The row is read before the board is played, because `level()` moves on as soon as the third
    // pair is joined, while the old pictures are still showing.
    const int row = game().level();
    EXPECT_EQ(shown("_zona_left"), rowPictures(row, 0));
    EXPECT_EQ(shown("_zona_right"), rowPictures(row, 3));
    const double before = scene.now();
    const double done = completeBoard();
    // The third pair's sound and the completion sound come together.
    int together = 0;
    // Times can be compared with == because sounds of one frame carry the same clock value. A sum
    // of 2 means that each of the two sounds came in that frame.
    for (auto& h : scene.since(before))
      together += h.kind == "sound" && h.at == done && (h.text == "sfx/right" || h.text == "sfx/complete");
    EXPECT_EQ(together, 2);
    EXPECT_NEAR(game().progress->fillAmount(), fills[board], 1e-5);
    // There are 11 rows, so row 10 leads to row 0. The new row is stored at once, not when the
    // next board appears, so leaving during the pause does not lose it.
    EXPECT_EQ(game().level(), (row + 1) % 11);
    EXPECT_EQ(scene.engine().settings().getInt(kKey, -1), (row + 1) % 11);
    EXPECT_TRUE(game().stopped());
    if (board < 3) {
      // From here the waits are counted from `done`: the lines clear at 2 s and the new pictures
      // come at 2.5 s. Each deadline is checked one frame before and just after.
      rt.advance(done + 2 - kFrame - scene.now());
      EXPECT_FALSE(atRest(0) || atRest(1) || atRest(2)) << "all three lines show for 2 s";
      rt.step();
      rt.step();
      EXPECT_TRUE(atRest(0) && atRest(1) && atRest(2));
      EXPECT_EQ(shown("_zona_left"), rowPictures(row, 0)) << "the old board until 2.5 s";
      rt.advance(done + 2.5 - kFrame - scene.now());
      EXPECT_EQ(shown("_zona_left"), rowPictures(row, 0));
      rt.step();
      rt.step();
      EXPECT_EQ(shown("_zona_left"), rowPictures((row + 1) % 11, 0));
      // The next board reuses the pieces that were dimmed when joined, so they have to be back at
      // full alpha.
      for (auto& p : scene.pieces("_zona_right")) EXPECT_EQ(p.alpha, 1.f);
      EXPECT_FALSE(game().stopped());
      continue;
    }
    // The last board has no successor: at the same 2 s the win layer opens instead of the lines
    // clearing.
    rt.advance(done + 2 - kFrame - scene.now());
    EXPECT_FALSE(game().WinLayer->activeSelf());
    rt.step();
    rt.step();
    EXPECT_TRUE(game().WinLayer->activeSelf());
    EXPECT_FALSE(atRest(0) || atRest(1) || atRest(2)) << "the lines stay under the win layer";
  }
}

TEST(MatchingRowsTest, TheRowRotatesAcrossVisitsAndAStoredRowOutOfRangeWraps) {
  MatchingTestScene scene;
  scene.start();
  EXPECT_EQ(scene.game().level(), 1) << "a first visit starts at row 1";
  for (int pair = 1; pair <= 3; ++pair) scene.drawLine(pair, pair);
  EXPECT_EQ(scene.engine().settings().getInt(kKey, -1), 2);
  // Leaving and coming back: the next visit starts one row further.
  scene.engine().scenes().load("MainMenu");
  scene.rt.step();
  scene.engine().scenes().load("Game9_Relacionar");
  scene.rt.step();
  scene.rt.step();
  EXPECT_EQ(scene.game().level(), 2);

  // Row 10 is followed by row 0.
  scene.engine().settings().setInt(kKey, 10);
  scene.engine().scenes().load("Game9_Relacionar");
  scene.rt.step();
  scene.rt.step();
  for (int pair = 1; pair <= 3; ++pair) scene.drawLine(pair, pair);
  EXPECT_EQ(scene.engine().settings().getInt(kKey, -1), 0);

  struct Case {
    int stored, row;
  };
  // The wrap must give a row from 0 to 10 for negative values too, where % in C++ keeps the sign:
  // -23 % 11 is -1, and adding 11 gives 10. For 1000, 90 times 11 is 990, which leaves 10.
  for (Case c : {Case{11, 0}, Case{12, 1}, Case{-1, 10}, Case{-23, 10}, Case{1000, 10}}) {
    SCOPED_TRACE(c.stored);
    scene.engine().settings().setInt(kKey, c.stored);
    scene.engine().scenes().load("Game9_Relacionar");
    scene.rt.step();
    scene.rt.step();
    EXPECT_EQ(scene.game().level(), c.row);
    // The wrapped row is written back when the scene opens, before a board is played, so the
    // stored value is in range again.
    EXPECT_EQ(scene.engine().settings().getInt(kKey, -1), c.row);
  }
}

TEST(MatchingPicturesTest, FiftySevenDistinctPicturesAndEveryRowPairsDifferentOnes) {
  const auto& table = matchingPictureTable();
  ASSERT_EQ(int(table.size()), Game9_Relacionar::kPictures);
  std::set<std::string> words, emoji;
  std::set<void (*)(Picture&)> drawings;
  for (const auto& m : table) {
    EXPECT_TRUE(words.insert(m.word).second) << m.word;
    // Each picture is one emoji or one drawing, and no two share either.
    EXPECT_NE(m.draw == nullptr, std::string(m.emoji).empty()) << m.word;
    if (m.draw)
      EXPECT_TRUE(drawings.insert(m.draw).second) << m.word;
    else
      EXPECT_TRUE(emoji.insert(m.emoji).second) << m.word;
  }
  std::set<std::pair<int, int>> pairs;
  for (const auto& row : Game9_Relacionar::_ARRAY_LEVELS) {
    std::set<int> inRow(row, row + 6);
    EXPECT_EQ(inRow.size(), 6u);
    for (int p = 0; p < 3; ++p) pairs.insert({row[p], row[p + 3]});
  }
  EXPECT_EQ(pairs.size(), 33u);
}

}  // namespace
}  // namespace wumbly
