/*
 * Carves a random maze depth first, keeping a stack of active cells. Each step takes the newest
 * cell and settles one open side, with a passage to a fresh cell, which joins the stack, or with a
 * wall; a cell with no open side is popped. Passages lead only to fresh cells, so exactly one
 * route joins any two cells. Size and prefabs must be set before Generate runs.
 */
#include "games/maze/maze.h"

#include <algorithm>
#include <string>

#include "games/maze/maze_cell.h"
#include "games/maze/maze_passage.h"
#include "games/maze/maze_wall.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/core/scene_object.h"

namespace wumbly {

void Maze::Generate() {
  cells.assign(std::size_t(std::max(size.x, 0)) * std::size_t(std::max(size.z, 0)), nullptr);
  steps_ = 0;
  std::vector<MazeCell*> activeCells;
  DoFirstGenerationStep(activeCells);
  while (!activeCells.empty()) DoNextGenerationStep(activeCells);
}

void Maze::Delete() {
  object().destroy();
}

// Cells are stored column by column: with size 4 by 5, {2, 3} lands at 2 * 5 + 3 = 13. Nothing is
// checked here, so the coordinates must already be inside the maze.
std::size_t Maze::indexOf(IntVector2 c) const {
  return std::size_t(c.x) * std::size_t(size.z) + std::size_t(c.z);
}

// Null means either outside the maze or not carved yet, so the generation step tests the bounds
// first to tell the two apart.
MazeCell* Maze::GetCell(IntVector2 coordinates) const {
  return ContainsCoordinates(coordinates) ? cells[indexOf(coordinates)] : nullptr;
}

bool Maze::ContainsCoordinates(IntVector2 c) const {
  return c.x >= 0 && c.x < size.x && c.z >= 0 && c.z < size.z;
}

IntVector2 Maze::RandomCoordinates() {
  const int x = random().range(0, size.x);
  const int z = random().range(0, size.z);
  return {x, z};
}

void Maze::DoFirstGenerationStep(std::vector<MazeCell*>& activeCells) {
  activeCells.push_back(CreateCell(RandomCoordinates()));
}

void Maze::DoNextGenerationStep(std::vector<MazeCell*>& activeCells) {
  ++steps_;
  MazeCell* current = activeCells.back();
  const std::optional<MazeDirection> open =
      current->IsFullyInitialized() ? std::nullopt : current->RandomUninitializedDirection();
  if (!open) {
    activeCells.pop_back();
    return;
  }
  const MazeDirection direction = *open;
  const IntVector2 coordinates = current->coordinates + MazeDirections::ToIntVector2(direction);
  if (ContainsCoordinates(coordinates)) {
    MazeCell* neighbour = GetCell(coordinates);
    if (!neighbour) {
      neighbour = CreateCell(coordinates);
      CreatePassage(current, neighbour, direction);
      activeCells.push_back(neighbour);
    } else {
      // The neighbour already has a route to this cell, so a passage here would close a loop.
      CreateWall(current, neighbour, direction);
    }
  } else {
    CreateWall(current, nullptr, direction);
  }
}

MazeCell* Maze::CreateCell(IntVector2 coordinates) {
  const std::size_t at = indexOf(coordinates);
  // Made straight under the maze: parenting a million cells one by one
  // through the scene's root list would cost time squared.
  SceneObject& o = engine().instantiate(cellPrefab->object(), &object());
  MazeCell* cell = o.get<MazeCell>();
  cells[at] = cell;
  cell->coordinates = coordinates;
  o.setName("Maze Cell " + std::to_string(coordinates.x) + ", " + std::to_string(coordinates.z));
  // Centres the maze on its own origin: four columns stand at x = -1.5, -0.5, 0.5 and 1.5.
  o.setLocalPosition({float(coordinates.x) - float(size.x) * 0.5f + 0.5f, 0,
                      float(coordinates.z) - float(size.z) * 0.5f + 0.5f});
  return cell;
}

void Maze::CreatePassage(MazeCell* cell, MazeCell* otherCell, MazeDirection direction) {
  auto& passage = *engine().instantiate(passagePrefab->object(), &cell->object()).get<MazePassage>();
  passage.Initialize(cell, otherCell, direction);
  // The neighbour gets its own edge facing back, so the shared side is settled from both cells.
  auto& back = *engine().instantiate(passagePrefab->object(), &otherCell->object()).get<MazePassage>();
  back.Initialize(otherCell, cell, MazeDirections::GetOpposite(direction));
}

void Maze::CreateWall(MazeCell* cell, MazeCell* otherCell, MazeDirection direction) {
  auto& wall = *engine().instantiate(wallPrefab->object(), &cell->object()).get<MazeWall>();
  wall.Initialize(cell, otherCell, direction);
  if (otherCell) {
    auto& back = *engine().instantiate(wallPrefab->object(), &otherCell->object()).get<MazeWall>();
    back.Initialize(otherCell, cell, MazeDirections::GetOpposite(direction));
  }
}

}  // namespace wumbly
