#pragma once
// Connect-the-dots as the app sees it: the scene "Game12_Dots" on slot 12,
// its pictures and its level templates.
#include "games/kit/game_module.h"

namespace wumbly {

const GameModule& dotsGame();

}  // namespace wumbly
