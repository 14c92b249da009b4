/*
 * Compares a quiz board's counts with each other, then with the scene's, and returns at the first
 * mismatch, so one reason is reported even when several hold.
 */
#include "games/kit/quiz_board.h"

#include "platform/core/failure.h"

namespace wumbly {

bool checkQuizBoard(QuizBoard board, int scenePictures, int sceneTargets, std::string* why) {
  // Equality passes: 4 targets from 4 pictures is fine, 5 from 4 is not. Past here both counts are
  // at least 1, so an empty scene list fails below.
  if (board.targets < 1 || board.targets > board.pictures)
    return fail(why, "a board of " + std::to_string(board.targets) + " targets from a set of " +
                         std::to_string(board.pictures));
  if (scenePictures < board.pictures)
    return fail(why, "the set has " + std::to_string(board.pictures) + " pictures, the scene gives " +
                         std::to_string(scenePictures));
  if (sceneTargets < board.targets)
    return fail(why, "the board has " + std::to_string(board.targets) + " targets, the scene gives " +
                         std::to_string(sceneTargets));
  return true;
}

}  // namespace wumbly
