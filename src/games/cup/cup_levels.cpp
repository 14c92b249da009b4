/*
 * Looks up the row for a difficulty and checks a table of rows, stopping at the first bad one.
 */
#include "games/cup/cup_levels.h"

#include "games/kit/level_table.h"
#include "platform/core/failure.h"

namespace wumbly {

const CupLevel& cupLevelFor(int dificultad) {
  return levelFor<CupLevel>(kCupLevels, dificultad, kCupOtherLevel);
}

bool checkCupLevels(std::span<const CupLevel> levels, std::string* why) {
  for (const CupLevel& l : levels) {
    const std::string row = "difficulty " + std::to_string(l.dificultad);
    if (l.moves < 1 || l.moves > kCupMaxMoves)
      return fail(why, row + "'s " + std::to_string(l.moves) + " steps are not within 1.." +
                           std::to_string(kCupMaxMoves));
    // A slide may last exactly as long as the gap. The easy row's 1000 ms passes against 1.2 s,
    // about 1200 ms.
    if (l.slideMillis < 1 || float(l.slideMillis) > l.gapSeconds * 1000)
      return fail(
          why, row + "'s slides of " + std::to_string(l.slideMillis) + " ms do not end before the next step");
  }
  return true;
}

}  // namespace wumbly
