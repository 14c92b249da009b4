/*
 * Looks up the row for a difficulty and checks a table of rows against the picture sets, stopping
 * at the first broken rule with a reason that names the difficulty.
 */
#include "games/cloud/cloud_levels.h"

#include <algorithm>

#include "games/kit/level_table.h"
#include "platform/core/failure.h"

namespace wumbly {

const CloudLevel& cloudLevelFor(int dificultad) {
  return levelFor<CloudLevel>(kCloudLevels, dificultad, kCloudOtherLevel);
}

bool checkCloudLevels(std::span<const CloudLevel> levels, const std::vector<int>& setSizes,
                      std::string* why) {
  const int smallest = setSizes.empty() ? 0 : *std::min_element(setSizes.begin(), setSizes.end());
  for (const CloudLevel& l : levels) {
    const std::string row = "difficulty " + std::to_string(l.dificultad);
    for (std::size_t i = 0; i < l.deal.size(); ++i) {
      const CloudPick p = l.deal[i];
      if (p.set < 0 || p.set > 2 || p.set >= int(setSizes.size()))
        return fail(why, row + " picks from a set the scene does not have");
      // The shuffle can put any set in any place, so a pick must fit the smallest: with sizes 6, 6
      // and 4, picture 4 is refused.
      if (p.picture < 0 || p.picture >= smallest)
        return fail(why, row + " picks picture " + std::to_string(p.picture + 1) +
                             " of a set, the smallest has " + std::to_string(smallest));
      // Looking back at earlier picks only is enough to compare each pair once.
      for (std::size_t k = 0; k < i; ++k)
        if (l.deal[k].set == p.set && l.deal[k].picture == p.picture)
          return fail(why, row + " deals one picture to two pairs of clouds");
    }
  }
  return true;
}

}  // namespace wumbly
