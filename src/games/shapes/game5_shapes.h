#pragma once
// The shapes game: nine shapes lie on the board; the prompt shows one of them
// as a drawing that fills in, and the child presses the matching toy. A right
// press grows and hides the toy while the prompt turns into it; a wrong one
// wobbles the pressed toy. The ninth right press opens the win layer (the
// quizzes' shared ending, games/kit/quiz_ending.h).
#include <string>
#include <vector>

#include "games/shapes/shapes_levels.h"
#include "platform/audio/sound_clip.h"
#include "platform/core/component.h"
#include "platform/render/picture.h"

namespace wumbly {

class SceneObject;
class SoundPlayer;

class Game5_Shapes : public ComponentOf<Game5_Shapes> {
 public:
  // The board (shapes_levels.h): nine of the 44 shapes.
  static constexpr int _TOTAL_ELEMENTS = kShapesBoard.pictures;
  static constexpr int _GAME_ELEMENTS = kShapesBoard.targets;
  // How long a right press keeps input locked, and when the win layer follows the last one.
  static constexpr float kNextPromptDelay = 3.0f;
  static constexpr float kWinDelay = 2.5f;

  // Set by the scene. The sprites are given by picture name and drawn the
  // first time one is shown: drawing all 88 at once would hold the scene's
  // opening up for more than a second.
  std::vector<std::string> _elements_texture;  // the toys: touch targets and the prompt's back
  std::vector<std::string> _elements_sprite;   // the same shapes as drawings: the prompt's front
  SceneObject* WinLayer = nullptr;
  SceneObject* touch_list = nullptr;           // the nine targets "1".."9"
  SceneObject* selectedElement = nullptr;      // the prompt's front, a filled image
  SceneObject* selectedElementBack = nullptr;  // the prompt's back, in the same place
  SoundClip soundAcierto;
  SoundClip soundFallo;
  SoundClip soundComplete;
  SoundClip soundSalir;

  // Press handler of touch target `numElement` (0..8).
  void onClickElement(int numElement);

  Routine nextElement(float time);
  Routine startAnimation(float time);
  Routine endAnimation(float time);

  // Read-only views for tests and tools.
  bool stopped() const { return STOP_GAME; }
  int currentElement() const { return _CURRENT_ELEMENT; }
  int promptsShown() const { return _COUNT; }
  const std::vector<int>& shapeOrder() const { return array_random; }
  const std::vector<int>& questionOrder() const { return array_random12; }

 protected:
  void start() override;

 private:
  PictureRef sprite(const std::vector<std::string>& names, int shape);

  bool STOP_GAME = false;
  SoundPlayer* audioSrc = nullptr;
  int _CURRENT_ELEMENT = 0;
  int _COUNT = 0;
  std::vector<int> array_random = std::vector<int>(_TOTAL_ELEMENTS);
  std::vector<int> array_random12 = std::vector<int>(_GAME_ELEMENTS);
};

}  // namespace wumbly
