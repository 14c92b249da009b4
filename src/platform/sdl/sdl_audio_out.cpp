#include "platform/sdl/sdl_audio_out.h"

#include <algorithm>
#include <cstring>

#include "platform/core/failure.h"

namespace wumbly {

namespace {
constexpr std::size_t kVoices = 32;  // simultaneous one-shots
constexpr int kStopFadeMs = 12;      // long enough not to click, short enough to feel instant

// The device's lock for the length of a scope: the audio thread mixes the
// voices, the game thread starts and stops them.
class Locked {
 public:
  explicit Locked(SDL_AudioDeviceID d) : d_(d) { SDL_LockAudioDevice(d_); }
  ~Locked() { SDL_UnlockAudioDevice(d_); }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;

 private:
  SDL_AudioDeviceID d_;
};
}  // namespace

std::unique_ptr<SdlAudioOut> SdlAudioOut::open(std::string* why) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return failNull(why, std::string("no audio: ") + SDL_GetError());
  }
  std::unique_ptr<SdlAudioOut> out(new SdlAudioOut());
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudioOut::callback;
  want.userdata = out.get();
  // Rate and channel count may be the device's own; the samples stay floats,
  // which is what we mix in. A device starts paused, so no callback comes
  // before the object knows its device.
  out->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &out->spec_,
                                     SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (out->device_ == 0) {
    std::string reason = std::string("no audio device: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return failNull(why, std::move(reason));
  }
  out->voices_.reserve(kVoices);
  SDL_PauseAudioDevice(out->device_, 0);
  return out;
}

SdlAudioOut::~SdlAudioOut() {
  if (device_) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOut::callback(void* self, Uint8* stream, int len) {
  std::memset(stream, 0, std::size_t(len));
  auto* out = static_cast<SdlAudioOut*>(self);
  out->mix(reinterpret_cast<float*>(stream),
           len / int(sizeof(float)) / std::max<int>(1, out->spec_.channels));
}

void SdlAudioOut::mix(float* out, int frames) {
  if (voices_.empty()) return;  // silence, as the callback left it
  const int channels = std::max<int>(1, spec_.channels);
  const int fadeFrames = std::max(1, spec_.freq * kStopFadeMs / 1000);
  for (Voice& v : voices_) {
    const std::vector<float>& s = *v.samples;
    for (int f = 0; f < frames && v.at < s.size(); ++f) {
      float gain = v.volume;
      if (v.fadeLeft >= 0) {
        if (v.fadeLeft == 0) {
          v.at = s.size();
          break;
        }
        gain *= float(v.fadeLeft--) / float(fadeFrames);
      }
      for (int c = 0; c < channels && v.at < s.size(); ++c) out[f * channels + c] += s[v.at++] * gain;
    }
  }
  for (int i = 0; i < frames * channels; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
  std::erase_if(voices_, [](const Voice& v) { return v.at >= v.samples->size(); });
}

SdlAudioOut::Samples SdlAudioOut::samplesFor(const SoundClip& clip) {
  if (auto it = converted_.find(clip.get()); it != converted_.end()) {
    if (it->second.clip.lock() == clip) return it->second.samples;
    converted_.erase(it);
  }
  // A voice keeps its own reference, so a clip let go mid-play plays on.
  std::erase_if(converted_, [](const auto& kv) { return kv.second.clip.expired(); });
  // Our clips are mono floats; SDL converts the rate and the channel count.
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip->sampleRate, AUDIO_F32SYS, spec_.channels, spec_.freq) <
      0)
    return nullptr;
  const std::size_t inBytes = clip->samples.size() * sizeof(float);
  std::vector<Uint8> bytes(inBytes * std::size_t(std::max(1, cvt.len_mult)));
  std::copy_n(reinterpret_cast<const Uint8*>(clip->samples.data()), inBytes, bytes.data());
  cvt.buf = bytes.data();
  cvt.len = int(inBytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
  const std::size_t outBytes = std::size_t(cvt.needed ? cvt.len_cvt : cvt.len);
  auto samples = std::make_shared<std::vector<float>>(outBytes / sizeof(float));
  std::memcpy(samples->data(), bytes.data(), samples->size() * sizeof(float));
  converted_[clip.get()] = {clip, samples};
  return samples;
}

int SdlAudioOut::play(const SoundClip& clip, float volume) {
  if (!clip || clip->samples.empty()) return 0;
  Samples samples = samplesFor(clip);
  if (!samples || samples->empty()) return 0;
  Locked lock(device_);
  if (voices_.size() >= kVoices) {
    // Every voice busy: the oldest makes room for the new one.
    voices_.erase(std::min_element(voices_.begin(), voices_.end(),
                                   [](const Voice& a, const Voice& b) { return a.id < b.id; }));
  }
  Voice v;
  v.id = ++nextVoice_;
  v.samples = std::move(samples);
  v.volume = std::clamp(volume, 0.f, 1.f);
  voices_.push_back(std::move(v));
  return nextVoice_;
}

void SdlAudioOut::stop(int voice) {
  Locked lock(device_);
  for (Voice& v : voices_)
    if (v.id == voice && v.fadeLeft < 0) v.fadeLeft = std::max(1, spec_.freq * kStopFadeMs / 1000);
}

bool SdlAudioOut::playing(int voice) const {
  Locked lock(device_);
  for (const Voice& v : voices_)
    if (v.id == voice) return v.fadeLeft < 0;
  return false;
}

}  // namespace wumbly
