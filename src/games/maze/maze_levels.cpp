/*
 * Picks the maze board for a difficulty, with the four-row board as the fallback, and checks a
 * table of boards, stopping at the first row count out of range.
 */
#include "games/maze/maze_levels.h"

#include "games/kit/level_table.h"
#include "platform/core/failure.h"

namespace wumbly {

const MazeLevel& mazeLevelFor(int dificultad) {
  return levelFor<MazeLevel>(kMazeLevels, dificultad, kMazeOtherLevel);
}

bool checkMazeLevels(std::span<const MazeLevel> levels, std::string* why) {
  for (const MazeLevel& l : levels)
    if (l.rows < 1 || l.rows > kMazeMaxRows)
      return fail(why, "a board of " + std::to_string(l.rows) + " rows is not within 1.." +
                           std::to_string(kMazeMaxRows));
  return true;
}

}  // namespace wumbly
