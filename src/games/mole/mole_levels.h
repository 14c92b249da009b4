#pragma once
// Whack-a-mole's difficulties, one row each: how much of the bar a hit fills
// and how much a mole that gets away empties. Harder is more hits to fill the
// bar and a dearer miss.
#include <span>
#include <string>

namespace wumbly {

struct MoleLevel {
  int dificultad;  // the menu's difficulty these steps are played at
  float hitStep;   // added to the bar's fill per hit
  float missStep;  // taken from it per mole that sank unhit
};

inline constexpr MoleLevel kMoleLevels[] = {
    {1, 0.1f, 0.05f},   // easy: 10 hits fill an empty bar
    {2, 0.07f, 0.1f},   // medium: 15 hits
    {3, 0.05f, 0.15f},  // hard: 20 hits
};
// A difficulty no row names plays hard.
inline constexpr MoleLevel kMoleOtherLevel = kMoleLevels[2];

// The steps for a difficulty.
const MoleLevel& moleLevelFor(int dificultad);

// Whether every row's steps lie in (0, 1], so a hit always counts and a bar
// fills in a whole number of hits or more; says why not.
bool checkMoleLevels(std::span<const MoleLevel> levels, std::string* why = nullptr);

}  // namespace wumbly
