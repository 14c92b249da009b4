/*
 * Scans a level table row by row, left to right, and reports only the first fault it meets; an
 * empty table passes.
 */
#include "games/matching/matching_levels.h"

#include "platform/core/failure.h"

namespace wumbly {

bool checkMatchingLevels(std::span<const MatchingLevel> levels, int pictures, std::string* why) {
  for (std::size_t r = 0; r < levels.size(); ++r) {
    const std::string row = "row " + std::to_string(r);
    for (int c = 0; c < 6; ++c) {
      const int n = levels[r][c];
      if (n < 1 || n > pictures)
        return fail(
            why, row + " names picture " + std::to_string(n) + ", the scene has " + std::to_string(pictures));
      // Comparing with earlier columns is enough: in {1, 3, 5, 2, 3, 6} the repeat shows at c = 4,
      // k = 1.
      for (int k = 0; k < c; ++k)
        if (levels[r][k] == n) return fail(why, row + " names picture " + std::to_string(n) + " twice");
    }
  }
  return true;
}

}  // namespace wumbly
