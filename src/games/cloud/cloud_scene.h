#pragma once
// Cloud flight as the app sees it: the scene "Game10_Cloud" on slot 10 and
// its pictures.
#include "games/kit/game_module.h"

namespace wumbly {

const GameModule& cloudGame();

}  // namespace wumbly
