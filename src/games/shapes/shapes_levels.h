#pragma once
// The shapes game's one board (it has no difficulties): nine toys drawn at
// random from the 44 shapes (shape_pictures.h), each asked once.
#include "games/kit/quiz_board.h"

namespace wumbly {

inline constexpr QuizBoard kShapesBoard = {9, 44};

}  // namespace wumbly
