#pragma once
// The whack-a-mole game as the app sees it: the scene "Game6_Mole" on slot 6
// and its pictures and sounds.
#include "games/kit/game_module.h"

namespace wumbly {

const GameModule& moleGame();

}  // namespace wumbly
