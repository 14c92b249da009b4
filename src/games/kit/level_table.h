#pragma once
// A game's levels as data. Each game that has difficulties keeps them in one
// table of plain rows in its own `<game>_levels` files, one row a difficulty,
// with what the difficulty changes written beside it. The row is chosen by
// `GameHelper::DIFICULTAD` as the menu stores it (1 easy, 2 medium, 3 hard);
// a value no row names (a damaged or older settings file) plays the row the
// game names for it. A game checks its table against what its scene gives it
// when it starts, and a failed check logs one line and plays a safe row.
#include <span>
#include <string>

#include "platform/core/log.h"

namespace wumbly {

template <class Level>
const Level& levelFor(std::span<const Level> levels, int dificultad, const Level& otherwise) {
  for (const Level& level : levels)
    if (level.dificultad == dificultad) return level;
  return otherwise;
}

// Runs a game's check of its table or board, `check(&why)`. A failure logs
// one line, "<game>: <why>", and "; <fallback>" where the game then plays a
// safe row; the answer is whether the check passed.
template <class Check>
bool levelsChecked(Log& log, const std::string& game, const std::string& fallback, Check check) {
  std::string why;
  if (check(&why)) return true;
  log.write(game + ": " + why + (fallback.empty() ? "" : "; " + fallback));
  return false;
}

}  // namespace wumbly
