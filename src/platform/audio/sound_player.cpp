#include "platform/audio/sound_player.h"

#include <algorithm>

#include "platform/audio/audio_out.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/trace.h"
#include "platform/services/resources.h"

namespace wumbly {

namespace {
// How often a clip on its way is looked for.
constexpr double kLatePoll = 0.05;
}  // namespace

void SoundPlayer::playOneShot(const SoundClip& c, float vol) {
  if (!c) return;  // a missing clip is silence; the registry already said so
  vol = std::clamp(vol, 0.f, 1.f);
  // A scene takes its clips as it is built, perhaps before they came: the
  // registry has it by now, or soon.
  const SoundClip in = c->pending ? resources().clip(c->name) : c;
  if (!in) return;
  if (!in->pending) {
    sound(in, vol);
    return;
  }
  late_.push_back({in->name, vol, time().unscaledTime + kLateClipSeconds});
  if (!routineRunning("playWhenIn")) startRoutine("playWhenIn", playWhenIn());
}

void SoundPlayer::sound(const SoundClip& c, float vol) {
  engine().emit({"sound", {{"clip", c->name}, {"volume", double(vol)}}});
  std::erase_if(voices_, [this](int v) { return !audio().playing(v); });
  if (int v = audio().play(c, vol)) voices_.push_back(v);
}

Routine SoundPlayer::playWhenIn() {
  while (!late_.empty()) {
    co_await waitRealtime(kLatePoll);
    // Taken out first: a clip sounded here may not find itself still waiting.
    std::vector<Late> waiting = std::move(late_);
    late_.clear();
    for (Late& l : waiting) {
      const SoundClip in = resources().clip(l.name);
      if (in && !in->pending)
        sound(in, l.volume);
      else if (in && time().unscaledTime < l.until)
        late_.push_back(std::move(l));
    }
  }
}

void SoundPlayer::stop() {
  for (int v : voices_) audio().stop(v);
  voices_.clear();
  late_.clear();
}

bool SoundPlayer::isPlaying() const {
  return std::any_of(voices_.begin(), voices_.end(), [this](int v) { return audio().playing(v); });
}

}  // namespace wumbly
