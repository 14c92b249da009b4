/*
 * Puts an edge in its cell's slot and hangs its object there, turned to its side; the other cell
 * is only remembered, its own slot left untouched.
 */
#include "games/maze/maze_cell_edge.h"

#include "games/maze/maze_cell.h"
#include "platform/core/scene_object.h"

namespace wumbly {

void MazeCellEdge::Initialize(MazeCell* cell_, MazeCell* otherCell_, MazeDirection direction_) {
  cell = cell_;
  otherCell = otherCell_;
  direction = direction_;
  cell->SetEdge(direction, this);
  object().setParent(&cell->object(), false);
  object().setLocalPosition({0, 0, 0});
  object().setLocalRotation(MazeDirections::ToRotation(direction));
}

}  // namespace wumbly
