#pragma once
// The animals game as the app sees it: the scene "Game8_Animals" on slot 8
// and its pictures and clips.
#include "games/kit/game_module.h"

namespace wumbly {

const GameModule& animalsGame();

}  // namespace wumbly
