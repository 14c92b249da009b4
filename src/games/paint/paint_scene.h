#pragma once
// The paint game as the app sees it: the scene "Game4_Paint" on slot 4 and
// its pictures and clips.
#include "games/kit/game_module.h"

namespace wumbly {

const GameModule& paintGame();

}  // namespace wumbly
