#pragma once
// One cell of a maze: where it sits in the grid and its four edges, each a
// passage or a wall, filled one side at a time while the maze is generated.
#include <array>
#include <optional>

#include "games/maze/int_vector2.h"
#include "games/maze/maze_directions.h"
#include "platform/core/component.h"

namespace wumbly {

class MazeCellEdge;

class MazeCell : public ComponentOf<MazeCell> {
 public:
  IntVector2 coordinates;
  std::array<MazeCellEdge*, MazeDirections::Count> edges{};

  MazeCellEdge* GetEdge(MazeDirection direction) const { return edges[int(direction)]; }
  void SetEdge(MazeDirection direction, MazeCellEdge* edge);
  bool IsFullyInitialized() const { return initializedEdgeCount == MazeDirections::Count; }
  // A side still open to decide, each with the same chance; none when all
  // four are decided.
  std::optional<MazeDirection> RandomUninitializedDirection();

 private:
  int initializedEdgeCount = 0;
};

}  // namespace wumbly
