/*
 * Looks up the help for a difficulty and checks that pictures, muted pictures and level outlines
 * fit together, stopping at the first mismatch and handing its reason to the caller.
 */
#include "games/dots/dots_difficulties.h"

#include "games/dots/dots_levels.h"
#include "games/kit/level_table.h"
#include "platform/core/failure.h"

namespace wumbly {

const DotsDifficulty& dotsDifficultyFor(int dificultad) {
  return levelFor<DotsDifficulty>(kDotsDifficulties, dificultad, kDotsOtherDifficulty);
}

bool checkDotsLevels(std::span<const DotsLevel> levels, int pictures, int muted, int maxDots,
                     std::string* why) {
  if (pictures < 1) return fail(why, "the scene gives no picture");
  if (muted < pictures)
    return fail(why, std::to_string(pictures) + " pictures but " + std::to_string(muted) + " muted ones");
  if (int(levels.size()) < pictures)
    return fail(why, std::to_string(pictures) + " pictures but " + std::to_string(levels.size()) + " levels");
  // Rows beyond the last picture are measured too. With maxDots 25, outlines of 2 and 25 dots
  // pass, 1 and 26 do not.
  for (const DotsLevel& l : levels)
    if (l.dots.size() < 2 || int(l.dots.size()) > maxDots)
      return fail(why, "level \"" + l.name + "\" has " + std::to_string(l.dots.size()) + " dots, not 2.." +
                           std::to_string(maxDots));
  return true;
}

}  // namespace wumbly
