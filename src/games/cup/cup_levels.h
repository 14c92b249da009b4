#pragma once
// The cup game's difficulties, one row each: how many mixing steps a turn
// takes and how fast they go. Harder is more steps, quicker slides and less
// time between them to follow the ball's cup.
#include <span>
#include <string>

namespace wumbly {

struct CupLevel {
  int dificultad;    // the menu's difficulty this mixing is played at
  int moves;         // mixing steps per turn (`MOVIMENTS`)
  int slideMillis;   // one slide's length in milliseconds (`TEMPS`)
  float gapSeconds;  // from one mixing step to the next (`TEMPS_ENTRE_MOVIMENTS`)
};

inline constexpr CupLevel kCupLevels[] = {
    {1, 5, 1000, 1.2f},  // easy
    {2, 10, 600, 0.8f},  // medium
    {3, 20, 300, 0.5f},  // hard
};
// A difficulty no row names plays hard.
inline constexpr CupLevel kCupOtherLevel = kCupLevels[2];

// A turn of more steps than this would outlast a small child's attention.
inline constexpr int kCupMaxMoves = 50;

// The mixing for a difficulty.
const CupLevel& cupLevelFor(int dificultad);

// Whether every row has 1..kCupMaxMoves steps and slides that end before the
// next step starts (two slides of one cup at once would jump it); says why not.
bool checkCupLevels(std::span<const CupLevel> levels, std::string* why = nullptr);

}  // namespace wumbly
