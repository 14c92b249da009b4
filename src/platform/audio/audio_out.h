#pragma once
// Where sounds go. The desktop backend mixes them; headless runs only record.
#include "platform/audio/sound_clip.h"

namespace wumbly {

class AudioOut {
 public:
  virtual ~AudioOut() = default;
  // Starts the clip once at `volume` (0..1); returns a voice id (> 0) or 0.
  virtual int play(const SoundClip& clip, float volume) = 0;
  virtual void stop(int voice) = 0;
  virtual bool playing(int voice) const = 0;
};

// No device: every clip is accepted and "finishes" at once.
class SilentAudioOut : public AudioOut {
 public:
  int play(const SoundClip& clip, float) override { return clip ? ++next_ : 0; }
  void stop(int) override {}
  bool playing(int) const override { return false; }

 private:
  int next_ = 0;
};

}  // namespace wumbly
