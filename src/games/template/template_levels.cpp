/*
 * Looks up a difficulty's row, with a fallback for numbers that have none, and checks the rows'
 * tap counts.
 */
#include "games/template/template_levels.h"

#include "games/kit/level_table.h"
#include "platform/core/failure.h"

namespace wumbly {

const TemplateLevel& templateLevelFor(int dificultad) {
  return levelFor<TemplateLevel>(kTemplateLevels, dificultad, kTemplateOtherLevel);
}

bool checkTemplateLevels(std::span<const TemplateLevel> levels, std::string* why) {
  // The first bad row ends the check and is the one reported; an empty table passes.
  for (const TemplateLevel& l : levels)
    if (l.taps < 1 || l.taps > kTemplateMaxTaps)
      return fail(why, "difficulty " + std::to_string(l.dificultad) + "'s " + std::to_string(l.taps) +
                           " taps are not within 1.." + std::to_string(kTemplateMaxTaps));
  return true;
}

}  // namespace wumbly
