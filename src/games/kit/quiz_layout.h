#pragma once
// Lays out a quiz board whenever its canvas changes shape: the game gives a
// function of the canvas size (in canvas units); the layout runs before the
// first frame and again after every resize, never in between, so it does not
// fight a target that is growing or gliding. Also places the numbered touch
// targets "1".."N" of a list in a grid, by name, so a target moved to the end
// of its siblings keeps its cell.
#include <functional>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wumbly {

class SceneObject;

class QuizLayout : public ComponentOf<QuizLayout> {
 public:
  std::function<void(Vec2 canvasSize)> layout;

  // Sizes `list` to the grid and centres cells of `cell` units, `gap` apart,
  // `columns` to a row, for the children named "1".."count", row by row from the top.
  static void placeGrid(SceneObject& list, int count, int columns, float cell, float gap);

 protected:
  void start() override { relayout(); }
  void update() override { relayout(); }

 private:
  void relayout();
  Vec2 laidOutFor_{-1, -1};
};

}  // namespace wumbly
