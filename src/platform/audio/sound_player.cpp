#include "platform/audio/sound_player.h"

#include <algorithm>

#include "platform/audio/audio_out.h"
#include "platform/core/engine.h"
#include "platform/core/trace.h"

namespace wumbly {

void SoundPlayer::playOneShot(const SoundClip& c, float vol) {
  if (!c) return;  // a missing clip is silence; the registry already said so
  vol = std::clamp(vol, 0.f, 1.f);
  engine().emit({"sound", {{"clip", c->name}, {"volume", double(vol)}}});
  std::erase_if(voices_, [this](int v) { return !audio().playing(v); });
  if (int v = audio().play(c, vol)) voices_.push_back(v);
}

void SoundPlayer::stop() {
  for (int v : voices_) audio().stop(v);
  voices_.clear();
}

bool SoundPlayer::isPlaying() const {
  return std::any_of(voices_.begin(), voices_.end(), [this](int v) { return audio().playing(v); });
}

}  // namespace wumbly
