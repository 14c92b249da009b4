#pragma once
// Connect-the-dots' difficulties, one row each: how much the game helps a
// child find the next dot. The pictures themselves, one a level, are the
// other table (dots_levels.h), played in turn whatever the difficulty.
#include <span>
#include <string>

#include "games/dots/dots_levels.h"

namespace wumbly {

enum class DotsHelp {
  BlinkEachLevel,   // the next dot blinks as each level starts
  Button,           // the help button shows; pressing it blinks the next dot
  None,             // the help button hides
  AsTheSceneHasIt,  // the help button stays as the scene built it
};

struct DotsDifficulty {
  int dificultad;  // the menu's difficulty this help is played at
  DotsHelp help;
};

inline constexpr DotsDifficulty kDotsDifficulties[] = {
    {1, DotsHelp::BlinkEachLevel},  // easy
    {2, DotsHelp::Button},          // medium
    {3, DotsHelp::None},            // hard
};
// A difficulty no row names leaves the help button as the scene has it.
inline constexpr DotsDifficulty kDotsOtherDifficulty = {0, DotsHelp::AsTheSceneHasIt};

// The help for a difficulty.
const DotsDifficulty& dotsDifficultyFor(int dificultad);

// Whether the pictures the scene gives (`pictures` full-colour and `muted`)
// have a level each in `levels`, a muted one each, and every level 2..maxDots
// dots (a number is spoken for each); says why not.
bool checkDotsLevels(std::span<const DotsLevel> levels, int pictures, int muted, int maxDots,
                     std::string* why = nullptr);

}  // namespace wumbly
