#pragma once
// Plays clips for its object and can stop what it started.
#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/core/component.h"

namespace wumbly {

class SoundPlayer : public ComponentOf<SoundPlayer> {
 public:
  SoundClip clip;  // for play()
  float volume = 1;

  void playOneShot(const SoundClip& c, float volume = 1);
  void play() { playOneShot(clip, volume); }
  void stop();
  bool isPlaying() const;

 protected:
  void onDestroy() override { stop(); }

 private:
  std::vector<int> voices_;
};

}  // namespace wumbly
