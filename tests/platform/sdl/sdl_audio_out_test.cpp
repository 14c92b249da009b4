// Sound through SDL's audio device, on its dummy driver: voices overlap and
// stop one by one.
#include "platform/sdl/sdl_audio_out.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace wumbly {
namespace {

SoundClip tone(double seconds) {
  auto c = std::make_shared<ClipData>();
  c->name = "tone";
  c->sampleRate = 22050;
  c->samples.assign(std::size_t(seconds * c->sampleRate), 0.25f);
  return c;
}

TEST(SdlAudioOutTest, OneShotsOverlapAndStopIndependently) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string why;
  auto out = SdlAudioOut::open(&why);
  if (!out) GTEST_SKIP() << why;
  const SoundClip clip = tone(2);
  const int a = out->play(clip, 1), b = out->play(clip, 0.3f);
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

TEST(SdlAudioOutTest, MoreVoicesThanChannelsTakeTheOldestPlace) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string why;
  auto out = SdlAudioOut::open(&why);
  if (!out) GTEST_SKIP() << why;
  const SoundClip clip = tone(2);
  const int first = out->play(clip, 1);
  int last = 0;
  for (int i = 0; i < 40; ++i) last = out->play(clip, 1);
  EXPECT_GT(last, 0);
  EXPECT_TRUE(out->playing(last));
  EXPECT_FALSE(out->playing(first));
}

}  // namespace
}  // namespace wumbly

namespace wumbly {
namespace {

// SDL's disk driver writes what the device is given to a file: the mix itself.
TEST(SdlAudioOutTest, AVoiceIsMixedAtItsVolumeAndTwoVoicesAdd) {
  // A name of this run's own: other builds' suites may run at the same time.
  const std::string file =
      ::testing::TempDir() + "wumbly_sdl_audio_out_test." + std::to_string(::getpid()) + ".raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  std::string why;
  auto out = SdlAudioOut::open(&why);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (!out) GTEST_SKIP() << why;
  out->play(tone(0.3), 0.5f);
  out->play(tone(0.3), 0.5f);
  SDL_Delay(250);
  out.reset();  // closing the device flushes the file
  std::FILE* f = std::fopen(file.c_str(), "rb");
  ASSERT_TRUE(f);
  float peak = 0, sample = 0;
  while (std::fread(&sample, sizeof sample, 1, f) == 1) peak = std::max(peak, std::fabs(sample));
  std::fclose(f);
  std::remove(file.c_str());
  // The resampler (the tone is at half the device's rate) rings a little at its edges.
  EXPECT_NEAR(peak, 0.25f, 0.05f) << "two tones of 0.25 at half volume";
}

}  // namespace
}  // namespace wumbly
