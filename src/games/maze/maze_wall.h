#pragma once
// A closed side, between two cells or on the outer rim.
#include "games/maze/maze_cell_edge.h"

namespace wumbly {

class MazeWall : public MazeCellEdge {
 public:
  std::unique_ptr<Component> clone() const override { return std::make_unique<MazeWall>(*this); }
};

}  // namespace wumbly
