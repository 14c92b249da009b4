// Built where SDL2_mixer is (the browser); the desktop uses SdlAudioOut.
#if defined(WUMBLY_SDL_MIXER)
#include "platform/sdl/mixer_audio_out.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/failure.h"

namespace wumbly {

namespace {
constexpr int kChannels = 32;    // simultaneous one-shots
constexpr int kStopFadeMs = 12;  // long enough not to click, short enough to feel instant
}  // namespace

std::unique_ptr<MixerAudioOut> MixerAudioOut::open(std::string* why) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return failNull(why, std::string("no audio: ") + SDL_GetError());
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    std::string reason = std::string("no audio device: ") + Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return failNull(why, std::move(reason));
  }
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<MixerAudioOut>(new MixerAudioOut(rate, format, channels));
}

MixerAudioOut::MixerAudioOut(int rate, Uint16 format, int channels)
    : rate_(rate), format_(format), channels_(channels), voiceOnChannel_(kChannels, 0) {}

MixerAudioOut::~MixerAudioOut() {
  Mix_HaltChannel(-1);
  for (auto& [key, c] : chunks_) Mix_FreeChunk(c->chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioOut::chunkFor(const SoundClip& clip) {
  auto it = chunks_.find(clip.get());
  if (it != chunks_.end()) {
    if (it->second->clip.lock() == clip) return it->second->chunk;
    Mix_FreeChunk(it->second->chunk);
    chunks_.erase(it);
  }
  // Our clips are mono floats; SDL converts rate, format and channel count.
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip->sampleRate, format_, Uint8(channels_), rate_) < 0)
    return nullptr;
  auto c = std::make_unique<Chunk>();
  c->clip = clip;
  const std::size_t inBytes = clip->samples.size() * sizeof(float);
  c->bytes.resize(inBytes * std::size_t(std::max(1, cvt.len_mult)));
  std::copy_n(reinterpret_cast<const Uint8*>(clip->samples.data()), inBytes, c->bytes.data());
  cvt.buf = c->bytes.data();
  cvt.len = int(inBytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
  c->bytes.resize(std::size_t(cvt.needed ? cvt.len_cvt : cvt.len));
  c->chunk = Mix_QuickLoad_RAW(c->bytes.data(), Uint32(c->bytes.size()));
  if (!c->chunk) return nullptr;
  Mix_Chunk* chunk = c->chunk;
  chunks_[clip.get()] = std::move(c);
  return chunk;
}

void MixerAudioOut::sweep() {
  // A chunk whose clip is gone may still be playing; it goes once it is quiet.
  for (auto it = chunks_.begin(); it != chunks_.end();) {
    bool busy = false;
    if (it->second->clip.expired())
      for (int ch = 0; ch < kChannels; ++ch)
        busy = busy || (Mix_Playing(ch) && Mix_GetChunk(ch) == it->second->chunk);
    if (it->second->clip.expired() && !busy) {
      Mix_FreeChunk(it->second->chunk);
      it = chunks_.erase(it);
    } else {
      ++it;
    }
  }
}

int MixerAudioOut::play(const SoundClip& clip, float volume) {
  if (!clip || clip->samples.empty()) return 0;
  if (++plays_ % 64 == 0) sweep();
  Mix_Chunk* chunk = chunkFor(clip);
  if (!chunk) return 0;
  // Pick the channel first and set its volume before it starts, so a quiet
  // sound never begins at the loudness its channel had last.
  int channel = -1;
  for (int ch = 0; ch < kChannels && channel < 0; ++ch)
    if (!Mix_Playing(ch)) channel = ch;
  if (channel < 0) {
    // Every channel busy: the oldest voice makes room for the new one.
    channel = 0;
    for (int ch = 1; ch < kChannels; ++ch)
      if (voiceOnChannel_[ch] < voiceOnChannel_[channel]) channel = ch;
    Mix_HaltChannel(channel);
  }
  Mix_Volume(channel, int(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
  if (Mix_PlayChannel(channel, chunk, 0) < 0) return 0;
  const int voice = ++nextVoice_;
  if (channel < int(voiceOnChannel_.size())) voiceOnChannel_[channel] = voice;
  return voice;
}

void MixerAudioOut::stop(int voice) {
  for (int ch = 0; ch < int(voiceOnChannel_.size()); ++ch)
    if (voiceOnChannel_[ch] == voice) {
      // Only this voice: a channel that has since been reused is left alone.
      // A short fade rather than a cut, which would click mid-wave.
      Mix_FadeOutChannel(ch, kStopFadeMs);
      voiceOnChannel_[ch] = 0;
    }
}

bool MixerAudioOut::playing(int voice) const {
  for (int ch = 0; ch < int(voiceOnChannel_.size()); ++ch)
    if (voiceOnChannel_[ch] == voice) return Mix_Playing(ch) != 0;
  return false;
}

}  // namespace wumbly

#endif  // WUMBLY_SDL_MIXER
