#pragma once
// The memory game as the app sees it: the scene "Game2_Memory" on slot 2 and
// its pictures.
#include "games/kit/game_module.h"

namespace wumbly {

const GameModule& memoryGame();

}  // namespace wumbly
