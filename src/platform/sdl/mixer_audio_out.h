#pragma once
// Sound through SDL2_mixer: every play gets a mixer channel of its own, so
// many one-shots overlap, each at its volume. Clips are converted to the
// device's format once and kept while the clip lives.
#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_out.h"

namespace wumbly {

class MixerAudioOut : public AudioOut {
 public:
  // Opens the default device; null (with `why`) when there is none.
  static std::unique_ptr<MixerAudioOut> open(std::string* why);
  ~MixerAudioOut() override;

  int play(const SoundClip& clip, float volume) override;
  void stop(int voice) override;
  bool playing(int voice) const override;

 private:
  MixerAudioOut(int rate, Uint16 format, int channels);
  struct Chunk {
    std::weak_ptr<const ClipData> clip;
    std::vector<Uint8> bytes;
    Mix_Chunk* chunk = nullptr;
  };
  Mix_Chunk* chunkFor(const SoundClip& clip);
  void sweep();

  int rate_;
  Uint16 format_;
  int channels_;
  std::unordered_map<const ClipData*, std::unique_ptr<Chunk>> chunks_;
  std::vector<int> voiceOnChannel_;  // voice id last started on each channel
  int nextVoice_ = 0;
  int plays_ = 0;
};

}  // namespace wumbly
