#pragma once
// Sound straight through SDL's audio device, mixed by us: every play is a
// voice of its own (up to 32 at once, the oldest making room), each at its
// volume, a stopped voice fading out over a few milliseconds rather than
// clicking. Clips are converted to the device's rate and channels once and
// kept while the clip lives (or while a voice still plays it).
//
// This is the desktop's sound: our clips are plain samples, so a mixer
// library (and the decoders it loads before main: FLAC, Opus, MIDI, MOD,
// MP3, JACK, PulseAudio's client) would buy nothing. A platform that needs a
// decoder (the browser's Ogg Vorbis) uses MixerAudioOut behind the same
// AudioOut.
#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_out.h"

namespace wumbly {

class SdlAudioOut : public AudioOut {
 public:
  // Opens the default device; null (with `why`) when there is none.
  static std::unique_ptr<SdlAudioOut> open(std::string* why);
  ~SdlAudioOut() override;
  SdlAudioOut(const SdlAudioOut&) = delete;
  SdlAudioOut& operator=(const SdlAudioOut&) = delete;

  int play(const SoundClip& clip, float volume) override;
  void stop(int voice) override;
  bool playing(int voice) const override;

 private:
  using Samples = std::shared_ptr<const std::vector<float>>;  // interleaved, device rate
  struct Voice {
    int id = 0;
    Samples samples;
    std::size_t at = 0;  // next sample (interleaved index)
    float volume = 1;
    int fadeLeft = -1;  // frames of fade-out left; -1 while playing on
  };
  SdlAudioOut() = default;
  static void callback(void* self, Uint8* stream, int len);
  void mix(float* out, int frames);
  Samples samplesFor(const SoundClip& clip);

  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec spec_{};
  std::vector<Voice> voices_;  // the audio thread's too: touched under the device's lock
  struct Converted {
    std::weak_ptr<const ClipData> clip;
    Samples samples;
  };
  std::unordered_map<const ClipData*, Converted> converted_;
  int nextVoice_ = 0;
};

}  // namespace wumbly
