#pragma once
// The boundary between a cell and its neighbour on one side (none on the
// outer rim). Its kind is its class: MazePassage or MazeWall.
#include "games/maze/maze_directions.h"
#include "platform/core/component.h"

namespace wumbly {

class MazeCell;

class MazeCellEdge : public Component {
 public:
  MazeCell* cell = nullptr;
  MazeCell* otherCell = nullptr;
  MazeDirection direction = MazeDirection::North;

  // Registers the edge with `cell` and puts its object on that cell's side.
  void Initialize(MazeCell* cell, MazeCell* otherCell, MazeDirection direction);
};

}  // namespace wumbly
