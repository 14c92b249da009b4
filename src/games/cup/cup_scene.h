#pragma once
// The cup shell game as the app sees it: the scene "Game11_Cup" on slot 11
// and its pictures and sounds.
#include "games/kit/game_module.h"

namespace wumbly {

const GameModule& cupGame();

}  // namespace wumbly
