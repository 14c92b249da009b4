#pragma once
// The maze game's boards, one row a difficulty. A board is always 570 units
// high, so more rows are narrower passages; its columns follow the screen's
// shape (as many square cells as fit across it).
#include <span>
#include <string>

namespace wumbly {

struct MazeLevel {
  int dificultad;  // the menu's difficulty this board is played at
  int rows;
};

inline constexpr MazeLevel kMazeLevels[] = {
    {1, 5},   // easy: cells of 114 units, the ball's path wide
    {2, 7},   // medium: cells of about 81 units
    {3, 11},  // hard: cells of about 52 units
};
// A difficulty no row names plays four rows of 142.5 units.
inline constexpr MazeLevel kMazeOtherLevel = {0, 4};

inline constexpr float kMazeBoardHeight = 570;
// More rows than this would make cells narrower than the ball can be steered through.
inline constexpr int kMazeMaxRows = 16;

// The board for a difficulty.
const MazeLevel& mazeLevelFor(int dificultad);

// Whether every board has 1..kMazeMaxRows rows; says why not.
bool checkMazeLevels(std::span<const MazeLevel> levels, std::string* why = nullptr);

}  // namespace wumbly
