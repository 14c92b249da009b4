#pragma once
// The memory game's boards, one row a difficulty. A board is `columns` ×
// `rows` cards holding columns × rows / 2 pairs, so it needs that many
// different pictures.
#include <span>
#include <string>

namespace wumbly {

struct MemoryLevel {
  int dificultad;  // the menu's difficulty this board is played at
  int columns;
  int rows;
  constexpr int pairs() const { return columns * rows / 2; }
};

inline constexpr MemoryLevel kMemoryLevels[] = {
    {1, 4, 2},  // easy: 8 cards, 4 pairs
    {2, 4, 3},  // medium: 12 cards, 6 pairs
    {3, 7, 4},  // hard: 28 cards, 14 pairs
};
// A difficulty no row names plays the easy board.
inline constexpr MemoryLevel kMemoryOtherLevel = kMemoryLevels[0];

// The largest board's sides, so a board's cards stay big enough to press.
inline constexpr int kMemoryMaxSide = 8;

// The board for a difficulty.
const MemoryLevel& memoryLevelFor(int dificultad);

// Whether every board has sides in 1..kMemoryMaxSide, an even number of cards
// and no more pairs than `pictures` (the scene's picture set); says why not.
bool checkMemoryLevels(std::span<const MemoryLevel> levels, int pictures, std::string* why = nullptr);

}  // namespace wumbly
