#pragma once
// The template game as the app sees it: the scene "Game_Template", on no
// slot of the main menu (it opens by name: --scene Game_Template), and its
// picture.
#include "games/kit/game_module.h"

namespace wumbly {

const GameModule& templateGame();

}  // namespace wumbly
