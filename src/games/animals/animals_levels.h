#pragma once
// The animals game's one board (it has no difficulties): ten pictures drawn
// at random from the 51 animals (animal_table.h), each asked once.
#include "games/kit/quiz_board.h"

namespace wumbly {

inline constexpr QuizBoard kAnimalsBoard = {10, 51};

}  // namespace wumbly
