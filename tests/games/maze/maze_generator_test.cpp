// The generator over many random mazes: perfect (one path between any two
// cells), edges that agree from both sides, a closed rim, and the objects it
// leaves in the scene.
#include <gtest/gtest.h>

#include <queue>

#include "games/maze/maze.h"
#include "games/maze/maze_cell.h"
#include "games/maze/maze_passage.h"
#include "games/maze/maze_wall.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

namespace wumbly {
namespace {

// Builds mazes in throwaway engines and checks the resulting cells and edges directly, with no
// game scene around them. The rig makes one template object each for cell, passage, wall and maze,
// links the first three into the maze, and clones that maze whenever a test asks for a board. The
// tests then walk from cells to edges to neighbouring cells, comparing what they find with counts
// worked out from the width and height. The engine owns the templates and clones, so references
// into a maze are good only while its rig lives.
struct MazeRig {
  explicit MazeRig(std::uint64_t seed) : e({1920, 1080, seed}) {
    SceneObject& cell = e.create("Maze Cell");
    SceneObject& passage = e.create("Maze Passage");
    SceneObject& wall = e.create("Maze Wall");
    SceneObject& maze = e.create("Maze");
    Maze& m = maze.add<Maze>();
    m.cellPrefab = &cell.add<MazeCell>();
    m.passagePrefab = &passage.add<MazePassage>();
    m.wallPrefab = &wall.add<MazeWall>();
    // The templates stay in the engine as inactive objects, so they are part of any object count
    // taken before a maze is generated.
    for (SceneObject* o : {&cell, &passage, &wall, &maze}) o->setActive(false);
    prefab = &m;
  }
  // Clones the template and sizes the clone before Generate runs. Only the size is set here, so
  // the three prefab links have to come across with the clone.
  Maze& generate(int w, int h) {
    Maze& m = *e.instantiate(prefab->object()).get<Maze>();
    m.size = {w, h};
    m.Generate();
    return m;
  }
  Engine e;
  Maze* prefab;
};

// Tells the kinds apart by the name a clone of the wall template carries; the big test below
// checks this against the edge's real type.
bool isWallEdge(const MazeCellEdge* e) {
  return e->object().name() == "Maze Wall(Clone)";
}

TEST(MazeGenerator, EveryMazeIsPerfectMirroredAndClosedAtTheRim) {
  const std::pair<int, int> sizes[] = {{1, 1}, {1, 2},  {2, 1},   {1, 7},   {7, 1}, {2, 2}, {3, 5},
                                       {8, 5}, {12, 7}, {19, 11}, {23, 11}, {4, 4}, {30, 2}};
  for (std::uint64_t seed = 1; seed <= 12; ++seed)
    for (auto [w, h] : sizes) {
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " seed " + std::to_string(seed));
      // A fresh engine for each size, so every maze starts from its seed and not from where the
      // last one left the random numbers.
      MazeRig rig(seed);
      Maze& maze = rig.generate(w, h);
      int passagePairs = 0, walledPairs = 0, rimWalls = 0, passageObjects = 0, wallObjects = 0;
      ASSERT_EQ(maze.object().childCount(), w * h);
      for (int x = 0; x < w; ++x)
        for (int z = 0; z < h; ++z) {
          const MazeCell* cell = maze.GetCell({x, z});
          ASSERT_NE(cell, nullptr);
          EXPECT_TRUE(cell->IsFullyInitialized());
          EXPECT_EQ(cell->coordinates, (IntVector2{x, z}));
          EXPECT_EQ(cell->object().parent(), &maze.object());
          EXPECT_EQ(cell->object().childCount(), 4);
          for (int d = 0; d < 4; ++d) {
            const MazeCellEdge* edge = cell->GetEdge(MazeDirection(d));
            ASSERT_NE(edge, nullptr);
            EXPECT_EQ(edge->cell, cell);
            EXPECT_EQ(edge->direction, MazeDirection(d));
            EXPECT_EQ(edge->object().parent(), &cell->object());
            const bool wall = isWallEdge(edge);
            EXPECT_EQ(wall, dynamic_cast<const MazeWall*>(edge) != nullptr);
            (wall ? wallObjects : passageObjects) += 1;
            const IntVector2 n = cell->coordinates + MazeDirections::ToIntVector2(MazeDirection(d));
            // Beyond the rim there is no neighbour, so the edge must be a wall with a null
            // otherCell, and the loop moves on before anything follows that pointer.
            if (!maze.ContainsCoordinates(n)) {
              EXPECT_TRUE(wall) << "rim side " << d << " of " << x << "," << z;
              EXPECT_EQ(edge->otherCell, nullptr);
              ++rimWalls;
              continue;
            }
            ASSERT_EQ(edge->otherCell, maze.GetCell(n));
            // A side shared by two cells has two edge objects, one in each cell, which must be of
            // the same kind and point at each other's cell.
            const MazeCellEdge* back =
                edge->otherCell->GetEdge(MazeDirections::GetOpposite(MazeDirection(d)));
            EXPECT_EQ(isWallEdge(back), wall);
            EXPECT_EQ(back->otherCell, cell);
            // Counting only north and east edges takes each shared side once, though both its
            // cells are visited.
            if (d == int(MazeDirection::North) || d == int(MazeDirection::East))
              (wall ? walledPairs : passagePairs)++;
          }
        }
      // For 3 by 5: 15 cells need 14 passages; of the 22 inner sides 8 stay walled, and the rim
      // has 16. In objects that is 28 passage edges and 2 * 8 + 16 = 32 wall edges, together four
      // for each of the 15 cells.
      EXPECT_EQ(passagePairs, w * h - 1);
      EXPECT_EQ(walledPairs, (w - 1) * (h - 1));
      EXPECT_EQ(rimWalls, 2 * w + 2 * h);
      EXPECT_EQ(passageObjects, 2 * (w * h - 1));
      EXPECT_EQ(wallObjects, 2 * w * h + 2);

      // Every cell reached through passages; with W*H - 1 passages that is a tree.
      std::vector<bool> seen(std::size_t(w * h), false);
      std::queue<const MazeCell*> todo;
      todo.push(maze.GetCell({0, 0}));
      seen[0] = true;
      int reached = 1;
      while (!todo.empty()) {
        const MazeCell* c = todo.front();
        todo.pop();
        for (const MazeCellEdge* edge : c->edges)
          if (!isWallEdge(edge)) {
            const IntVector2 n = edge->otherCell->coordinates;
            // x * h + z gives each cell its own slot because z stays below h; in a 3 by 5 maze
            // cell 2,4 lands on 14, the last one.
            if (!seen[std::size_t(n.x * h + n.z)]) {
              seen[std::size_t(n.x * h + n.z)] = true;
              ++reached;
              todo.push(edge->otherCell);
            }
          }
      }
      EXPECT_EQ(reached, w * h);
    }
}

TEST(MazeGenerator, OneCellHasFourWallsAfterFiveSteps) {
  MazeRig rig(4);
  Maze& maze = rig.generate(1, 1);
  EXPECT_EQ(maze.generationSteps(), 5);
  const MazeCell* cell = maze.GetCell({0, 0});
  for (const MazeCellEdge* e : cell->edges) {
    EXPECT_TRUE(isWallEdge(e));
    EXPECT_EQ(e->otherCell, nullptr);
  }
  EXPECT_EQ(cell->object().name(), "Maze Cell 0, 0");
}

// Nine cells in a line have just eight inner sides and need eight passages, so none may be walled.
// The loop stops at z = 7, as the north side of cell 8 is rim.
TEST(MazeGenerator, OneColumnIsACorridor) {
  MazeRig rig(9);
  Maze& maze = rig.generate(1, 9);
  for (int z = 0; z + 1 < 9; ++z)
    EXPECT_FALSE(isWallEdge(maze.GetCell({0, z})->GetEdge(MazeDirection::North)));
}

TEST(MazeGenerator, CellsAreNamedAndPlacedAroundTheMazeCentre) {
  MazeRig rig(2);
  Maze& maze = rig.generate(12, 5);
  const MazeCell* c = maze.GetCell({10, 4});
  EXPECT_EQ(c->object().name(), "Maze Cell 10, 4");
  // Half the size is taken off and half a cell added, so the maze is centred on its own origin: x
  // is 4.5 and z is 2 here. The 2.5 matters, since whole-number halving of 5 would shift the row.
  EXPECT_EQ(c->object().localPosition(), (Vec3{10 - 6 + 0.5f, 0, 4 - 2.5f + 0.5f}));
  // Edges sit on their cell, turned to face their side.
  const MazeCellEdge* east = c->GetEdge(MazeDirection::East);
  EXPECT_EQ(east->object().localPosition(), (Vec3{0, 0, 0}));
  EXPECT_EQ(east->object().localRotation(), 90);
  EXPECT_EQ(maze.GetCell({12, 0}), nullptr);
  EXPECT_EQ(maze.GetCell({0, -1}), nullptr);
  EXPECT_TRUE(maze.ContainsCoordinates({11, 4}));
  EXPECT_FALSE(maze.ContainsCoordinates({11, 5}));
}

TEST(MazeGenerator, DeleteTakesEveryCellAndEdgeAway) {
  MazeRig rig(3);
  const std::size_t before = rig.e.objectCount();
  Maze& maze = rig.generate(6, 4);
  // One maze, 24 cells, 46 passage edges and 50 wall edges: 121 new objects.
  EXPECT_EQ(rig.e.objectCount(), before + 1 + 24 + 2 * 23 + 2 * 24 + 2);
  maze.Delete();
  // The count is read after a frame has run, which leaves room for removal at the end of a frame.
  // It must return to the starting figure, so the maze object itself goes too.
  rig.e.runFrame(1.0 / 60);
  EXPECT_EQ(rig.e.objectCount(), before);
}

TEST(MazeGenerator, RandomUninitializedDirectionPicksEvenlyAmongOpenSlots) {
  MazeRig rig(5);
  SceneObject& o = rig.e.create("cell");
  MazeCell& cell = o.add<MazeCell>();
  MazeWall& east = o.add<MazeWall>();
  MazeWall& west = o.add<MazeWall>();
  cell.SetEdge(MazeDirection::East, &east);
  cell.SetEdge(MazeDirection::West, &west);
  int north = 0;
  const int draws = 4000;
  for (int i = 0; i < draws; ++i) {
    // An empty answer becomes East, which is already taken, so the assertion below catches it as
    // well as a wrong pick.
    const MazeDirection d = cell.RandomUninitializedDirection().value_or(MazeDirection::East);
    ASSERT_TRUE(d == MazeDirection::North || d == MazeDirection::South);
    north += d == MazeDirection::North;
  }
  // Allows 1840 to 2160 norths in 4000 draws, about five standard deviations either way for a fair
  // choice.
  EXPECT_NEAR(double(north) / draws, 0.5, 0.04);

  // Reusing the two walls is enough, because what counts here is that no slot is left empty.
  cell.SetEdge(MazeDirection::North, &east);
  cell.SetEdge(MazeDirection::South, &west);
  EXPECT_TRUE(cell.IsFullyInitialized());
  EXPECT_FALSE(cell.RandomUninitializedDirection());
}

// Opposite steps cancelling would also hold for a mirrored table, so North and East are pinned to
// exact values; South and West then follow from the cancelling. Rotations run 0, 90, 180, 270 in
// enum order.
TEST(MazeDirections, TablesAgree) {
  for (int d = 0; d < MazeDirections::Count; ++d) {
    const MazeDirection dir = MazeDirection(d);
    const IntVector2 v = MazeDirections::ToIntVector2(dir);
    const IntVector2 back = MazeDirections::ToIntVector2(MazeDirections::GetOpposite(dir));
    EXPECT_EQ(v + back, (IntVector2{0, 0}));
    EXPECT_EQ(MazeDirections::ToRotation(dir), 90.f * float(d));
  }
  EXPECT_EQ(MazeDirections::ToIntVector2(MazeDirection::North), (IntVector2{0, 1}));
  EXPECT_EQ(MazeDirections::ToIntVector2(MazeDirection::East), (IntVector2{1, 0}));
}

}  // namespace
}  // namespace wumbly
