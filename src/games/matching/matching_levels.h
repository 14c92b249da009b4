#pragma once
// The matching game's boards, one row a board, played in turn (the row to
// play next is kept in the settings store); the game has no difficulties.
// A row holds picture numbers (1..57, matching_pictures.h): the left pieces
// of pairs 1..3, then the right pieces of pairs 1..3, so pair p joins
// row[p - 1] on the left with row[p + 2] on the right.
#include <span>
#include <string>

namespace wumbly {

using MatchingLevel = int[6];

inline constexpr MatchingLevel kMatchingLevels[] = {
    {1, 3, 5, 2, 4, 6},       {7, 9, 11, 8, 10, 12},    {13, 15, 17, 14, 16, 18},
    {19, 21, 23, 20, 22, 24}, {25, 27, 29, 26, 28, 30}, {31, 33, 35, 32, 34, 36},
    {37, 39, 41, 38, 40, 42}, {43, 44, 45, 7, 9, 11},  // new pictures with the right-hand ones of row 2
    {46, 48, 50, 47, 49, 51}, {52, 53, 54, 2, 4, 6},   // ... of row 1
    {55, 56, 57, 13, 15, 17},                          // ... of row 3
};

// Whether every row names six different pictures among the scene's
// `pictures`; says why not.
bool checkMatchingLevels(std::span<const MatchingLevel> levels, int pictures, std::string* why = nullptr);

}  // namespace wumbly
