#pragma once
// The template game, the smallest whole game to copy a new one from: one star
// to tap. Each tap fills the bar by a share the difficulty sets
// (template_levels.h); the tap that fills it plays the fanfare and, a second
// later, opens the win layer.
#include "platform/audio/sound_clip.h"
#include "platform/core/component.h"

namespace wumbly {

class Image;
class SceneObject;
class SoundPlayer;

class Game_Template : public ComponentOf<Game_Template> {
 public:
  static constexpr float kWinDelay = 1.0f;

  // Set by the scene.
  SceneObject* WinLayer = nullptr;
  Image* progress_bar = nullptr;
  SoundClip soundTap;
  SoundClip soundComplete;

  // The press handler of the star.
  void onClickStar();
  Routine openWinLayer(float time);

  // Read-only views for tests and tools.
  bool stopped() const { return STOP_GAME; }
  int tapsToWin() const { return TAPS_TO_WIN; }

 protected:
  void start() override;

 private:
  void play(const SoundClip& clip);

  bool STOP_GAME = true;  // until the game has read its level
  int TAPS = 0;
  int TAPS_TO_WIN = 0;
  SoundPlayer* audioSrc = nullptr;
};

}  // namespace wumbly
