#pragma once
// The end-of-round overlay. Each time its object becomes active it asks for
// an interstitial, plays the win (or lose) sound, celebrates with particles
// from 1.8 s and, after _TIME seconds, offers play-again and back-to-menu.
#include "platform/audio/sound_clip.h"
#include "platform/core/component.h"

namespace wumbly {

class SceneObject;
class SoundPlayer;
class Text;

class WinScript : public ComponentOf<WinScript> {
 public:
  SoundClip soundWin;
  SoundClip soundLose;
  SceneObject* textWin = nullptr;   // the headline, with a text label
  SceneObject* menuExit = nullptr;  // the panel with the two buttons
  bool WIN_TEXT = true;             // false: the lose overlay
  Text* txtContinue = nullptr;
  Text* txtExit = nullptr;

  // Bound to the play-again button.
  void clickContinue();
  // Bound to the back-to-menu button.
  void returnToMainMenu();

  Routine showMenu();
  Routine showParticles(float time);

 protected:
  void onEnable() override;

 private:
  void resetScene();
  SoundPlayer* audioSource = nullptr;
  int _TIME = 5;
};

}  // namespace wumbly
