/*
 * Tables indexed by a direction's value, so their entries must keep the enum's order: North, East,
 * South, West.
 */
#include "games/maze/maze_directions.h"

#include "platform/core/random.h"

namespace wumbly {

const std::array<MazeDirection, MazeDirections::Count> MazeDirections::opposites = {
    MazeDirection::South, MazeDirection::West, MazeDirection::North, MazeDirection::East};

// East, value 1, steps {1, 0}; its opposite, West, steps {-1, 0}.
const std::array<IntVector2, MazeDirections::Count> MazeDirections::vectors = {
    IntVector2{0, 1}, IntVector2{1, 0}, IntVector2{0, -1}, IntVector2{-1, 0}};

const std::array<float, MazeDirections::Count> MazeDirections::rotations = {0, 90, 180, 270};

MazeDirection MazeDirections::RandomValue(Random& random) {
  return MazeDirection(random.range(0, Count));
}

}  // namespace wumbly
