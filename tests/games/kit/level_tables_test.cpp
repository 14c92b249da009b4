// Every game's levels as data: each row of each table plays as written in the
// real scene (and the check the game runs at its start passes there), a
// broken row is refused with its reason, and scene data a table cannot be
// played with logs one line and the game plays on safely.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "games/animals/animals_scene.h"
#include "games/animals/game8_animals.h"
#include "games/cloud/cloud_levels.h"
#include "games/cloud/cloud_scene.h"
#include "games/cloud/game10_cloud.h"
#include "games/cup/cup_levels.h"
#include "games/cup/cup_test_scene.h"
#include "games/dots/dots_difficulties.h"
#include "games/dots/dots_levels.h"
#include "games/dots/dots_test_scene.h"
#include "games/kit/game_scene_fixture.h"
#include "games/matching/matching_levels.h"
#include "games/matching/matching_test_scene.h"
#include "games/maze/maze_levels.h"
#include "games/maze/maze_test_scene.h"
#include "games/memory/memory_levels.h"
#include "games/memory/memory_test_scene.h"
#include "games/mole/mole_levels.h"
#include "games/mole/mole_test_scene.h"
#include "games/shapes/game5_shapes.h"
#include "games/shapes/shapes_scene.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/render/render_components.h"
#include "platform/ui/ui.h"
#include "shell/game_helper.h"

namespace wumbly {
namespace {

using testing::GameSceneFixture;

// The log lines a game wrote under its own name.
std::vector<std::string> linesOf(const GameSceneFixture& f, const std::string& game) {
  // Matching needs the exact name followed by ": ". The checks for an empty list depend on this,
  // since a name the game does not log under would also give an empty list.
  std::vector<std::string> lines;
  for (const testing::Happening& h : f.happened)
    if (h.kind == "log" && h.text.rfind(game + ": ", 0) == 0) lines.push_back(h.text);
  return lines;
}

// Loads a scene, lets `tweak` change its game's data before the game starts, then runs the first frame.
template <class Game>
Game& startWith(GameSceneFixture& f, const std::string& scene, const std::function<void(Game&)>& tweak) {
  // Uses rt.start rather than the fixture's start, which would already run the first frame and
  // with it the game's own check of its data. An active Game must exist once the scene is loaded,
  // as the result is dereferenced at once.
  f.rt.start(scene);
  Game& game = *f.engine().template findFirstActive<Game>();
  tweak(game);
  f.rt.step();
  return game;
}

// Walks each table in turn, building a new scene per row so that no state passes between rows.
// Each block compares what the running game shows with the row, then expects no log line from the
// game, which is how a passed start check looks from outside.
TEST(LevelTablesTest, EveryRowPlaysAsWrittenAndPassesItsCheckInTheRealScene) {
  for (const MemoryLevel& row : kMemoryLevels) {
    SCOPED_TRACE("memory, difficulty " + std::to_string(row.dificultad));
    testing::MemoryTestScene s(row.dificultad);
    s.start();
    EXPECT_EQ(s.game().COLS, row.columns);
    EXPECT_EQ(s.game().ROWS, row.rows);
    EXPECT_EQ(int(s.game().cards().size()), row.columns * row.rows);
    EXPECT_EQ(s.game().pairsToWin(), row.pairs());
    EXPECT_TRUE(linesOf(s, "Game2_Memory").empty());
  }
  for (const MazeLevel& row : kMazeLevels) {
    SCOPED_TRACE("maze, difficulty " + std::to_string(row.dificultad));
    testing::MazeTestScene s(row.dificultad, {1920, 1080, 5});
    s.start("Game3_MazeTouch");
    EXPECT_EQ(s.game().height, row.rows);
    // The board's height is fixed, so the cell size follows from the rows alone: twice the rows,
    // half the cell.
    EXPECT_FLOAT_EQ(s.game().cellSize(), kMazeBoardHeight / float(row.rows));
    EXPECT_TRUE(linesOf(s, "Game_Maze").empty());
  }
  for (const MoleLevel& row : kMoleLevels) {
    SCOPED_TRACE("moles, difficulty " + std::to_string(row.dificultad));
    testing::MoleTestScene s(row.dificultad);
    s.start();
    // A hit only counts on a mole that is up, so the scene runs until one shows; a negative result
    // means none came.
    ASSERT_GE(s.until([&] { return s.moleUp() >= 0; }), 0);
    // Starting from half keeps the bar away from both ends, so the whole step can be seen: a step
    // of 0.1 must read 0.6.
    s.bar().setFillAmount(0.5f);
    s.game().onClickTopo(s.moleUp());
    EXPECT_NEAR(s.bar().fillAmount(), 0.5f + row.hitStep, 1e-5);
    EXPECT_TRUE(linesOf(s, "Game6_Mole").empty());
  }
  for (const CupLevel& row : kCupLevels) {
    SCOPED_TRACE("cups, difficulty " + std::to_string(row.dificultad));
    testing::CupTestScene s(row.dificultad);
    s.start();
    EXPECT_EQ(s.game().TEMPS, row.slideMillis);
    EXPECT_FLOAT_EQ(s.game().TEMPS_ENTRE_MOVIMENTS, row.gapSeconds);
    s.rt.advance(0.6);  // the turn has counted its steps
    // Two counts are accepted: a row of 5 moves passes with 4 or 5.
    EXPECT_GE(s.game().MOVIMENTS, row.moves - 1);
    EXPECT_LE(s.game().MOVIMENTS, row.moves);
    EXPECT_TRUE(linesOf(s, "Game11_Cup").empty());
  }
  for (const CloudLevel& row : kCloudLevels) {
    SCOPED_TRACE("clouds, difficulty " + std::to_string(row.dificultad));
    GameSceneFixture f({1920, 1080, 5});  // from fresh process state, so the difficulty comes after
    GameHelper::DIFICULTAD = row.dificultad;
    f.addGame(cloudGame());
    float sceneDrift = 0;
    // The scene's own drift is saved before the first frame, because the game may replace it with
    // the row's value when it starts. A row holding kKeepDrift is then compared with this saved
    // value.
    Game10_Cloud& g =
        startWith<Game10_Cloud>(f, "Game10_Cloud", [&](Game10_Cloud& c) { sceneDrift = c.velocity; });
    EXPECT_FLOAT_EQ(g.velocity, row.velocity == kKeepDrift ? sceneDrift : row.velocity);
    // The six pictures come from as many sets as the row picks from, as many from each.
    std::map<int, int> perSet, picked;
    for (const CloudPick& p : row.deal) ++perSet[p.set];
    // Traces each cloud's sprite back to the set it came from. Each match is counted, so a picture
    // listed in two sets would count twice and upset the tally.
    for (int i = 0; i < 6; ++i)
      for (int set = 0; set < Game10_Cloud::kSets; ++set)
        for (const PictureRef& pic : g.imgClouds[std::size_t(set)])
          if (pic == Game10_Cloud::cloudImage(*g.clouds[std::size_t(i)])->sprite) ++picked[set];
    // Only the sizes of the groups are compared, not which sets they came from, so the game is
    // free to choose its sets. A deal of two pictures from each of sets 0, 1 and 2 wants {2, 2,
    // 2}, and any three sets giving two each satisfy it.
    std::multiset<int> want, got;
    for (auto [set, n] : perSet) want.insert(n);
    for (auto [set, n] : picked) got.insert(n);
    EXPECT_EQ(got, want);
    EXPECT_TRUE(linesOf(f, "Game10_Cloud").empty());
  }
  for (const DotsDifficulty& row : kDotsDifficulties) {
    SCOPED_TRACE("dots, difficulty " + std::to_string(row.dificultad));
    testing::DotsTestScene s(row.dificultad);
    s.start();
    const bool button = s.game().btnHelp->activeSelf();
    // For other kinds of help the button's state is not checked here; those rows only have to
    // start without a log line.
    if (row.help == DotsHelp::Button || row.help == DotsHelp::None) {
      EXPECT_EQ(button, row.help == DotsHelp::Button);
    }
    EXPECT_TRUE(linesOf(s, "Game12_Dots").empty());
  }
  {
    testing::MatchingTestScene s;
    s.start();
    EXPECT_TRUE(linesOf(s, "Game9_Relacionar").empty());
  }
}

// Each case breaks one rule and leaves the rest of the row valid, then looks for a fragment of the
// message. Without the fragment, a row refused for some other reason would still pass.
TEST(LevelTablesTest, ABrokenRowIsRefusedWithItsReason) {
  struct Case {
    const char* what;
    std::function<bool(std::string*)> check;
    const char* reason;
  };
  // 3x3 makes 9 cards, which cannot pair up. 9x2 makes an even 18, so only its width is at fault.
  // 7x4 makes 28 cards, or 14 pairs, one more than the 13 pictures its case offers.
  const MemoryLevel odd[] = {{1, 3, 3}}, wide[] = {{1, 9, 2}}, big[] = {{1, 7, 4}};
  const MazeLevel noRows[] = {{1, 0}}, tooMany[] = {{1, kMazeMaxRows + 1}};
  // The range excludes 0 and includes 1, so the first row fails at the open end and the second,
  // with 1.5, beyond the closed one.
  const MoleLevel noHit[] = {{1, 0, 0.1f}}, overfull[] = {{1, 0.1f, 1.5f}};
  // The second row's 900 ms slide outlasts its 0.5 s gap, so a slide would still be running when
  // the next begins. The first row's 300 ms fits, which leaves its zero moves as the only fault.
  const CupLevel noMoves[] = {{1, 0, 300, 0.5f}}, overlapping[] = {{1, 5, 900, 0.5f}};
  // The pick {0, 0} is dealt twice here, while the other four differ.
  const CloudLevel twice[] = {{1, {{{0, 0}, {0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}}, 1}};
  const CloudLevel fourthSet[] = {{1, {{{3, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}}, 1}};
  // 58 is one past the 57 pictures its case offers; in the second row picture 1 stands in both the
  // first and the fourth place.
  const MatchingLevel unknown[] = {{1, 2, 3, 4, 5, 58}}, repeated[] = {{1, 2, 3, 1, 5, 6}};
  const DotsLevel oneDot[] = {{"one", {{0.5f, 0.5f}}, nullptr}};
  // The lambdas hold the rows above by reference, so those arrays must stay in the same scope as
  // this list.
  const Case cases[] = {
      {"memory: odd cards", [&](std::string* w) { return checkMemoryLevels(odd, 40, w); }, "odd number"},
      {"memory: too wide", [&](std::string* w) { return checkMemoryLevels(wide, 40, w); }, "not within 1..8"},
      {"memory: pictures", [&](std::string* w) { return checkMemoryLevels(big, 13, w); },
       "needs 14 pictures"},
      {"maze: no rows", [&](std::string* w) { return checkMazeLevels(noRows, w); }, "0 rows"},
      {"maze: too many", [&](std::string* w) { return checkMazeLevels(tooMany, w); }, "not within"},
      {"moles: no hit", [&](std::string* w) { return checkMoleLevels(noHit, w); }, "(0, 1]"},
      {"moles: miss", [&](std::string* w) { return checkMoleLevels(overfull, w); }, "(0, 1]"},
      {"cups: no moves", [&](std::string* w) { return checkCupLevels(noMoves, w); }, "0 steps"},
      {"cups: overlap", [&](std::string* w) { return checkCupLevels(overlapping, w); }, "do not end"},
      {"clouds: twice", [&](std::string* w) { return checkCloudLevels(twice, std::vector<int>(8, 6), w); },
       "two pairs"},
      {"clouds: set", [&](std::string* w) { return checkCloudLevels(fourthSet, std::vector<int>(8, 6), w); },
       "set"},
      {"clouds: small",
       [&](std::string* w) {
         // The real table is used here, and the fault is in the sizes: the third of the eight sets
         // has 5 pictures.
         return checkCloudLevels(kCloudLevels, {6, 6, 5, 6, 6, 6, 6, 6}, w);
       },
       "smallest has 5"},
      {"matching: picture", [&](std::string* w) { return checkMatchingLevels(unknown, 57, w); },
       "picture 58"},
      {"matching: twice", [&](std::string* w) { return checkMatchingLevels(repeated, 57, w); }, "twice"},
      {"dots: one dot", [&](std::string* w) { return checkDotsLevels(oneDot, 1, 1, 25, w); }, "1 dots"},
      {"dots: muted", [&](std::string* w) { return checkDotsLevels(dotsLevels(), 3, 2, 25, w); }, "muted"},
      {"dots: levels", [&](std::string* w) { return checkDotsLevels(oneDot, 2, 2, 25, w); }, "1 levels"},
      {"quiz: targets",
       [&](std::string* w) {
         // The scene gives just what this board asks for, 10 pictures and 12 touch areas, so it is
         // the board itself that is refused.
         return checkQuizBoard({12, 10}, 10, 12, w);
       },
       "12 targets"},
      {"quiz: pictures",
       [&](std::string* w) {
         // Here the board is fine and the scene is one picture short, 43 of 44; the next case is
         // one touch area short instead, 8 of 9.
         return checkQuizBoard({9, 44}, 43, 9, w);
       },
       "gives 43"},
      {"quiz: touch",
       [&](std::string* w) {
         return checkQuizBoard({9, 44}, 44, 8, w);
       },
       "gives 8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string why;
    EXPECT_FALSE(c.check(&why));
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
  }
  // The tables themselves pass against the pictures the games have.
  EXPECT_TRUE(checkMemoryLevels(kMemoryLevels, 14));
  EXPECT_TRUE(checkMazeLevels(kMazeLevels));
  EXPECT_TRUE(checkMoleLevels(kMoleLevels));
  EXPECT_TRUE(checkCupLevels(kCupLevels));
  EXPECT_TRUE(checkMatchingLevels(kMatchingLevels, 57));
}

// Each block cuts down the scene's data between loading and the first frame, so the game meets the
// shortage in its own start check. The braces end one fixture, and reset process state, before the
// next begins.
TEST(LevelTablesTest, SceneDataATableCannotBePlayedWithLogsOneLineAndTheGamePlaysOn) {
  {
    // Difficulty 3 asks for the 7x4 board and its 14 pictures; only 10 are left.
    testing::MemoryTestScene s(3);
    Game2_Memory& g =
        startWith<Game2_Memory>(s, "Game2_Memory", [](Game2_Memory& m) { m.texturasCartas.resize(10); });
    EXPECT_EQ(
        linesOf(s, "Game2_Memory"),
        std::vector<std::string>{"Game2_Memory: the 7x4 board needs 14 pictures, the scene has 10; the easy "
                                 "board is played"});
    EXPECT_EQ(g.COLS * g.ROWS, kMemoryOtherLevel.columns * kMemoryOtherLevel.rows);
    // The easy board must be dealt in full from the pictures that remain, with no blank card.
    for (SceneObject* card : g.cards()) EXPECT_FALSE(Game2_Memory::pictureOf(*card).empty());
  }
  {
    GameSceneFixture f({1920, 1080, 5});
    GameHelper::DIFICULTAD = 3;
    f.addGame(cloudGame());
    Game10_Cloud& g = startWith<Game10_Cloud>(f, "Game10_Cloud", [](Game10_Cloud& c) {
      // All sets are cut at once, yet a single line is expected, not one per set.
      for (auto& set : c.imgClouds) set.resize(2);
    });
    EXPECT_EQ(linesOf(f, "Game10_Cloud").size(), 1u);
    // Though difficulty 3 was asked for, the drift must be that of the table's first row.
    EXPECT_FLOAT_EQ(g.velocity, kCloudLevels[0].velocity);
    f.rt.advance(1);
  }
  {
    testing::DotsTestScene s(1);
    Game12_Dots& g =
        startWith<Game12_Dots>(s, "Game12_Dots", [](Game12_Dots& d) { d._imatgesSordos.resize(2); });
    // The picture count is read from the game, so adding pictures to the scene does not break this
    // text; the 2 muted ones set the number of levels.
    EXPECT_EQ(linesOf(s, "Game12_Dots"),
              std::vector<std::string>{"Game12_Dots: " + std::to_string(g._imatges.size()) +
                                       " pictures but 2 muted ones; 2 levels are played"});
    EXPECT_EQ(g.totalLevels(), 2);
  }
  {
    // No picture at all: the first level is still played.
    testing::DotsTestScene s(1);
    Game12_Dots& g = startWith<Game12_Dots>(s, "Game12_Dots", [](Game12_Dots& d) { d._imatges.clear(); });
    EXPECT_EQ(linesOf(s, "Game12_Dots"),
              std::vector<std::string>{"Game12_Dots: the scene gives no picture; 1 level is played"});
    EXPECT_EQ(g.totalLevels(), 1);
    // The one level left must still have dots to join, or it could not be played.
    EXPECT_GT(g.pointsToWin(), 0);
  }
  {
    testing::MatchingTestScene s;
    // The table names pictures beyond the first 20, so the start check has something to report.
    startWith<Game9_Relacionar>(s, "Game9_Relacionar", [](Game9_Relacionar& m) { m._imatges.resize(20); });
    EXPECT_EQ(linesOf(s, "Game9_Relacionar").size(), 1u);
    s.rt.advance(1);
  }
  {
    GameSceneFixture f;
    f.addGame(shapesGame());
    startWith<Game5_Shapes>(f, "Game5_Shapes", [](Game5_Shapes& g) { g._elements_sprite.resize(40); });
    EXPECT_EQ(linesOf(f, "Game5_Shapes"),
              std::vector<std::string>{"Game5_Shapes: the set has 44 pictures, the scene gives 40"});
    // Running on for a second shows that the game survives its frames after the report, not just
    // its start.
    f.rt.advance(1);
  }
  {
    GameSceneFixture f;
    f.addGame(animalsGame());
    startWith<Game8_Animals>(f, "Game8_Animals", [](Game8_Animals& g) { g._animals_texture.resize(30); });
    EXPECT_EQ(linesOf(f, "Game8_Animals").size(), 1u);
    f.rt.advance(1);
  }
}

}  // namespace
}  // namespace wumbly
