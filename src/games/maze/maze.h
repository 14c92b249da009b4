#pragma once
// A random perfect maze: every cell reaches every other by exactly one path.
// Generation grows a spanning tree of passages depth first from one random
// cell, deciding one side of the current cell per step and closing with a
// wall every side that leads out of the grid or to a cell already reached.
// The stack of cells being worked on is a list, not the call stack, so a
// maze of any size generates without deep recursion.
//
// Cells are copies of the cell template under the maze's object; edges are
// copies of the passage or wall template under their cell. Every wall edge is
// named "Maze Wall(Clone)" (the wall template is named "Maze Wall").
#include <vector>

#include "games/maze/int_vector2.h"
#include "games/maze/maze_directions.h"
#include "platform/core/component.h"

namespace wumbly {

class MazeCell;
class MazePassage;
class MazeWall;

class Maze : public ComponentOf<Maze> {
 public:
  IntVector2 size{7, 7};
  MazeCell* cellPrefab = nullptr;
  // Kept with the template; generation always finishes within one call.
  float generationStepDelay = 0;
  MazePassage* passagePrefab = nullptr;
  MazeWall* wallPrefab = nullptr;

  // Builds the whole maze. Both sides of `size` must be at least 1.
  void Generate();
  // Destroys the maze's object, and with it every cell and edge.
  void Delete();
  // Null while the cell is not yet made, and outside the grid.
  MazeCell* GetCell(IntVector2 coordinates) const;
  bool ContainsCoordinates(IntVector2 coordinate) const;
  // A uniformly random cell position; x is drawn first.
  IntVector2 RandomCoordinates();

  // Steps the last Generate ran after its first (tests, benchmarks).
  long generationSteps() const { return steps_; }

 private:
  void DoFirstGenerationStep(std::vector<MazeCell*>& activeCells);
  void DoNextGenerationStep(std::vector<MazeCell*>& activeCells);
  MazeCell* CreateCell(IntVector2 coordinates);
  void CreatePassage(MazeCell* cell, MazeCell* otherCell, MazeDirection direction);
  void CreateWall(MazeCell* cell, MazeCell* otherCell, MazeDirection direction);
  std::size_t indexOf(IntVector2 c) const;

  std::vector<MazeCell*> cells;  // [x, z] as x * size.z + z
  long steps_ = 0;
};

}  // namespace wumbly
