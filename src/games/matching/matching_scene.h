#pragma once
// The matching game as the app sees it: the scene "Game9_Relacionar" on slot
// 9 and its pictures.
#include "games/kit/game_module.h"

namespace wumbly {

const GameModule& matchingGame();

}  // namespace wumbly
