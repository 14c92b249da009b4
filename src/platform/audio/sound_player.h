#pragma once
// Plays clips for its object and can stop what it started.
#include <string>
#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/core/component.h"

namespace wumbly {

class SoundPlayer : public ComponentOf<SoundPlayer> {
 public:
  // How long a clip still on its way (ClipData::pending) may keep a child
  // waiting: it plays when it comes within this many real seconds of being
  // asked for, and not at all after that.
  static constexpr double kLateClipSeconds = 2;

  SoundClip clip;  // for play()
  float volume = 1;

  void playOneShot(const SoundClip& c, float volume = 1);
  void play() { playOneShot(clip, volume); }
  void stop();
  bool isPlaying() const;

 protected:
  void onDestroy() override { stop(); }
  // Its wait for a late clip stops with it, and is not taken up again when it comes back on.
  void onDisable() override { late_.clear(); }

 private:
  struct Late {
    std::string name;
    float volume;
    double until;  // real seconds
  };
  void sound(const SoundClip& c, float volume);
  Routine playWhenIn();

  std::vector<int> voices_;
  std::vector<Late> late_;
};

}  // namespace wumbly
