#pragma once
// The piano as the app sees it: the scene "Game1_Piano" on slot 1, free play
// with no round to win, and its pictures and notes.
#include "games/kit/game_module.h"

namespace wumbly {

const GameModule& pianoGame();

}  // namespace wumbly
