/*
 * Picks a difficulty's steps, handing over the hard row as fallback, and checks a table up to its
 * first bad row.
 */
#include "games/mole/mole_levels.h"

#include "games/kit/level_table.h"
#include "platform/core/failure.h"

namespace wumbly {

const MoleLevel& moleLevelFor(int dificultad) {
  return levelFor<MoleLevel>(kMoleLevels, dificultad, kMoleOtherLevel);
}

bool checkMoleLevels(std::span<const MoleLevel> levels, std::string* why) {
  // The negated test also rejects a NaN step; an empty table passes.
  for (const MoleLevel& l : levels)
    if (!(l.hitStep > 0 && l.hitStep <= 1 && l.missStep > 0 && l.missStep <= 1))
      return fail(why, "difficulty " + std::to_string(l.dificultad) + "'s steps are not within (0, 1]");
  return true;
}

}  // namespace wumbly
