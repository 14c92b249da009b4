#pragma once
// The animals quiz: ten animal pictures lie on the board; the game names one
// (its name as text, its call or its spoken name as sound) and the child
// presses its picture. A right press grows the picture as it glides to the
// board's middle and vanishes; a wrong one wobbles the pressed picture. The
// tenth right press opens the win layer (the quizzes' shared ending,
// games/kit/quiz_ending.h).
#include <string>
#include <vector>

#include "games/animals/animals_levels.h"
#include "platform/audio/sound_clip.h"
#include "platform/core/component.h"
#include "platform/render/picture.h"

namespace wumbly {

class SceneObject;
class SoundPlayer;
class Text;

class Game8_Animals : public ComponentOf<Game8_Animals> {
 public:
  // The board (animals_levels.h): ten of the 51 animals.
  static constexpr int _GAME_ELEMENTS = kAnimalsBoard.targets;
  static constexpr int kAnimals = kAnimalsBoard.pictures;
  static constexpr float kNextQuestionDelay = 2.0f;
  static constexpr float kWinDelay = 2.5f;

  // Set by the scene, by animal index. The pictures are given by name and
  // drawn when they are placed: ten of the 51 are on a board.
  std::vector<std::string> _animals_texture;
  std::vector<SoundClip> _animals_sound_en;
  std::vector<SoundClip> _animals_sound_es;
  std::vector<SoundClip> _animals_sound_pt;
  std::vector<SoundClip> _animals_sound;  // the calls; only read where the animal has one
  SceneObject* WinLayer = nullptr;
  SceneObject* touch_list = nullptr;  // the ten targets "1".."10", each with an "animal" picture
  Text* element_text = nullptr;
  SceneObject* element_sound = nullptr;  // shown while the current animal has a call
  SoundClip soundAcierto;
  SoundClip soundFallo;
  SoundClip soundComplete;
  SceneObject* board = nullptr;

  void onClickElement(int numElement);
  void onClickPlayName();
  void onClickPlaySound();

  Routine nextElement(float time);

  // The board's horizontal stretch for a screen of `aspect` (width / height):
  // relative to 4:3, never beyond 1.2.
  static float boardScaleFor(float aspect);
  // The name table: every language's row holds the same names.
  static const std::string& animalName(int language, int animal);
  static bool animalHasSound(int animal);
  // The language a question is asked in: the menu's, or English when the
  // stored value is none of the three.
  static int questionLanguage(int idioma);

  // Read-only views for tests and tools.
  bool stopped() const { return STOP_GAME; }
  int currentElement() const { return _CURRENT_ELEMENT; }
  int currentAnimal() const { return array_random[size_t(_CURRENT_ELEMENT)]; }
  int questionsAsked() const { return _COUNT; }
  const std::vector<int>& animalOrder() const { return array_random; }
  const std::vector<int>& questionOrder() const { return array_random12; }

 protected:
  void start() override;

 private:
  void playName();

  bool STOP_GAME = false;
  SoundPlayer* audioSrc = nullptr;
  int _CURRENT_ELEMENT = 0;
  int _COUNT = 0;
  std::vector<int> array_random = std::vector<int>(kAnimals);
  std::vector<int> array_random12 = std::vector<int>(_GAME_ELEMENTS);
};

}  // namespace wumbly
