/*
 * Synthesises the camera's shutter and the tool sounds from tones and noise. The shutter computes
 * its own sample buffer, while each tool sound adds its parts to a Mix and takes the clip from
 * finish(). Each call builds its clip afresh and keeps nothing for the next.
 */
#include "games/paint/paint_clips.h"

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "assets/drawing_kit.h"
#include "assets/loudness.h"
#include "assets/synth.h"
#include "assets/synth_mix.h"

namespace wumbly {

SoundClip shutterClip() {
  std::vector<float> samples(std::size_t(kSynthSampleRate * 0.22));
  // A fixed seed, so each call draws the same noise and the shutter comes out the same.
  std::mt19937 noise(7);
  std::uniform_real_distribution<float> u(-1, 1);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float t = float(i) / kSynthSampleRate;
    float v = 0;
    if (t < 0.04f)
      v += u(noise) * std::exp(-t * 120) + 0.6f * std::sin(2 * kit::kPi * 1800 * t) * std::exp(-t * 90);
    if (t > 0.09f) {
      // Time starts again at zero, so the clack begins at full strength; with t itself, exp(-0.09
      // * 70) would have it down to 0.2 % from its first sample.
      const float t2 = t - 0.09f;
      v += 0.7f * u(noise) * std::exp(-t2 * 70) +
           0.5f * std::sin(2 * kit::kPi * 900 * t2) * std::exp(-t2 * 60);
    }
    samples[i] = v;
  }
  finishSamples(samples, kSynthSampleRate, 0.002, 0.02, kClipLoudness);
  auto clip = std::make_shared<ClipData>();
  clip->name = "paint/shutter";
  clip->sampleRate = kSynthSampleRate;
  clip->samples = std::move(samples);
  return SoundClip(std::move(clip));
}

SoundClip brushClip() {
  Mix m(0.14);
  m.noise(0, 0.13, 2400, 1200, 0.6, 2.5);  // the bristles' swish
  return m.finish("paint/sound_brush", 0.05);
}

SoundClip fillClip() {
  Mix m(0.3);
  m.add({0, 0.26, 300, 620, 0.8, Wave::Sine, 0.005, 0.1});  // a rising bloop, the paint pouring in
  m.noise(0, 0.08, 900, 500, 0.15, 3);
  return m.finish("paint/sound_fill", 0.06);
}

SoundClip eraserClip() {
  Mix m(0.16);
  m.noise(0, 0.15, 500, 380, 0.7, 1.5);  // rubber on paper, lower than the brush
  return m.finish("paint/sound_eraser", 0.05);
}

SoundClip stampClip() {
  Mix m(0.22);
  m.add({0, 0.12, 160, 90, 0.9, Wave::Sine, 0.002, 0.04});            // the thump
  m.add({0.05, 0.14, 880, 1320, 0.35, Wave::Triangle, 0.004, 0.05});  // and a bright pop
  return m.finish("paint/sound_stamp", 0.05);
}

}  // namespace wumbly
