// Sound through SDL2_mixer, on SDL's dummy audio driver: voices overlap and
// stop one by one.
#include "platform/sdl/mixer_audio_out.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace wumbly {
namespace {

// A constant level rather than a wave. The length sets the sample count: 2 seconds give 44100
// samples, 0 seconds an empty clip.
SoundClip tone(double seconds) {
  auto c = std::make_shared<ClipData>();
  c->name = "tone";
  c->sampleRate = 22050;
  c->samples.assign(std::size_t(seconds * c->sampleRate), 0.25f);
  return c;
}

TEST(MixerAudioOutTest, OneShotsOverlapAndStopIndependently) {
  // Has to come before open(), as SDL picks its driver when audio is started.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string why;
  auto out = MixerAudioOut::open(&why);
  if (!out) GTEST_SKIP() << why;
  // Two seconds outlast the test, so a voice that is no longer playing was stopped and did not run
  // out.
  const SoundClip clip = tone(2);
  const int a = out->play(clip, 1), b = out->play(clip, 0.3f);
  // Voice numbers are positive; 0 means that nothing was started.
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  EXPECT_NE(a, b);
  EXPECT_TRUE(out->playing(a));
  EXPECT_TRUE(out->playing(b));
  out->stop(a);
  EXPECT_FALSE(out->playing(a));
  EXPECT_TRUE(out->playing(b)) << "stopping one voice leaves the other";
  EXPECT_EQ(out->play(nullptr, 1), 0);
  EXPECT_EQ(out->play(tone(0), 1), 0) << "an empty clip is silence, not a voice";
}

TEST(MixerAudioOutTest, MoreVoicesThanChannelsTakeTheOldestPlace) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string why;
  auto out = MixerAudioOut::open(&why);
  if (!out) GTEST_SKIP() << why;
  const SoundClip clip = tone(2);
  const int first = out->play(clip, 1);
  int last = 0;
  // With the first voice this makes 41, more than there are channels, so the earliest ones have to
  // give way.
  for (int i = 0; i < 40; ++i) last = out->play(clip, 1);
  EXPECT_GT(last, 0);
  EXPECT_TRUE(out->playing(last));
  EXPECT_FALSE(out->playing(first));
}

}  // namespace
}  // namespace wumbly
