#pragma once
// The piano's sound panel: nine buttons that each play a sound of the current
// mode, and two mode buttons. Mode 1 holds instruments, mode 2 drums; each mode
// loads its nine sounds by path ("piano/<mode>/<k>") and shows its own nine
// button pictures. A panel sound cuts the one before it; key notes go on.
#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/core/component.h"
#include "platform/render/picture.h"

namespace wumbly {

class Image;
class SceneObject;
class SoundPlayer;

class Game1_PianoSounds : public ComponentOf<Game1_PianoSounds> {
 public:
  static constexpr int kSounds = 9;

  int MODE = 1;
  std::vector<PictureRef> images1, images2;  // button pictures of mode 1 and mode 2
  std::vector<Image*> soundButtons;          // nine
  std::vector<Image*> modeButtons;           // two
  SceneObject* pantalla = nullptr;           // the keys' note display
  SoundPlayer* audioSource = nullptr;        // own
  std::vector<SoundClip> arraySonidos;       // sound k of the current mode at k - 1
  SoundClip soundTouch;                      // the click of a mode choice

  // Plays sound NUM_SOUND (0..8) of the current mode.
  void playSound(int NUM_SOUND);
  // Switches to mode NUM_MODE (1 or 2), even to the current one.
  void changeMode(int NUM_MODE);
  void loadSounds();
  void loadTextures();

 protected:
  void awake() override;
  void start() override;
};

}  // namespace wumbly
