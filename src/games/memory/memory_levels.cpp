/*
 * Looks up the memory board for a difficulty and checks a table of boards against the side limits
 * and the number of pictures, stopping at the first board that breaks a rule.
 */
#include "games/memory/memory_levels.h"

#include "games/kit/level_table.h"
#include "platform/core/failure.h"

namespace wumbly {

const MemoryLevel& memoryLevelFor(int dificultad) {
  return levelFor<MemoryLevel>(kMemoryLevels, dificultad, kMemoryOtherLevel);
}

bool checkMemoryLevels(std::span<const MemoryLevel> levels, int pictures, std::string* why) {
  for (const MemoryLevel& l : levels) {
    const std::string board = std::to_string(l.columns) + "x" + std::to_string(l.rows);
    // Testing the sides first keeps the products below between 1 and 64.
    if (l.columns < 1 || l.columns > kMemoryMaxSide || l.rows < 1 || l.rows > kMemoryMaxSide)
      return fail(why, "the " + board + " board's sides are not within 1.." + std::to_string(kMemoryMaxSide));
    if (l.columns * l.rows % 2 != 0) return fail(why, "the " + board + " board has an odd number of cards");
    // The 7x4 board, for example, needs 14 pictures.
    if (l.pairs() > pictures)
      return fail(why, "the " + board + " board needs " + std::to_string(l.pairs()) +
                           " pictures, the scene has " + std::to_string(pictures));
  }
  return true;
}

}  // namespace wumbly
