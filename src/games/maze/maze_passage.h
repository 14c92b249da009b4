#pragma once
// An open side: the two cells it joins are neighbours on the maze's paths.
#include "games/maze/maze_cell_edge.h"

namespace wumbly {

class MazePassage : public MazeCellEdge {
 public:
  std::unique_ptr<Component> clone() const override { return std::make_unique<MazePassage>(*this); }
};

}  // namespace wumbly
