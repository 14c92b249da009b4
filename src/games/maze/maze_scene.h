#pragma once
// The maze game as the app sees it: "Game3_MazeTouch" on slot 3 (drag the
// ball) and "Game7_MazeAccel" on slot 7 (tilt), and their pictures.
#include "games/kit/game_module.h"

namespace wumbly {

const GameModule& mazeGame();

}  // namespace wumbly
