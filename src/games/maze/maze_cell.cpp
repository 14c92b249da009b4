/*
 * Records a cell's edges and picks a random open side; the count behind the pick holds only if
 * each side is set once.
 */
#include "games/maze/maze_cell.h"

#include "platform/core/random.h"

namespace wumbly {

void MazeCell::SetEdge(MazeDirection direction, MazeCellEdge* edge) {
  edges[int(direction)] = edge;
  initializedEdgeCount += 1;
}

std::optional<MazeDirection> MazeCell::RandomUninitializedDirection() {
  // With East and West set, skips is 0 or 1, giving North or South.
  int skips = random().range(0, MazeDirections::Count - initializedEdgeCount);
  for (int i = 0; i < MazeDirections::Count; ++i) {
    if (edges[i] == nullptr) {
      if (skips == 0) return MazeDirection(i);
      skips -= 1;
    }
  }
  return std::nullopt;
}

}  // namespace wumbly
