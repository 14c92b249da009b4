#pragma once
// A quiz's board (the shapes and the animals games have one board and no
// difficulties): `targets` pictures to press, drawn at random from a set of
// `pictures`, each asked once.
#include <string>

namespace wumbly {

struct QuizBoard {
  int targets;
  int pictures;
};

// Whether the board draws no more targets than its set holds, the scene
// gives a picture for each of the set (`scenePictures`, the smallest of the
// scene's lists) and a touch target for each target; says why not. A quiz
// whose check fails plays on: a missing picture shows an empty target.
bool checkQuizBoard(QuizBoard board, int scenePictures, int sceneTargets, std::string* why = nullptr);

}  // namespace wumbly
