#pragma once
// The shapes game as the app sees it: the scene "Game5_Shapes" on slot 5 and
// its pictures.
#include "games/kit/game_module.h"

namespace wumbly {

const GameModule& shapesGame();

}  // namespace wumbly
