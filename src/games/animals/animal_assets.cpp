#include "games/animals/animal_assets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "assets/app_pictures.h"
#include "assets/asset_registry.h"
#include "assets/drawing_kit.h"
#include "assets/synth.h"
#include "games/animals/animal_table.h"

namespace wumbly {

namespace {

constexpr double kTau = 6.283185307179586;

// A fixed noise generator, so every build makes the same hiss.
struct Noise {
  std::uint64_t seed = 0x51AB;
  double next() {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return double(std::int64_t(seed >> 11) - (std::int64_t(1) << 52)) / double(std::int64_t(1) << 52);
  }
};

SoundClip finished(std::string name, std::vector<float> s) {
  auto clip = std::make_shared<ClipData>();
  clip->name = std::move(name);
  clip->sampleRate = kSynthSampleRate;
  clip->samples = std::move(s);
  finishSamples(clip->samples, clip->sampleRate, 0.04, 0.08, kSynthPeakDbfs);
  return clip;
}

// A buzzing wing: a rough, saw-like tone near 200 Hz that wavers in pitch and
// swells as the bee flies past.
SoundClip bee(const std::string& name) {
  const int n = int(1.2 * kSynthSampleRate);
  std::vector<float> s(static_cast<size_t>(n));
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kSynthSampleRate;
    const double f = 205 + 18 * std::sin(kTau * 3.1 * t) + 6 * std::sin(kTau * 23 * t);
    phase += kTau * f / kSynthSampleRate;
    double v = 0;
    for (int k = 1; k <= 9; ++k) v += std::sin(k * phase) / k;
    const double swell = std::sin(kTau / 2 * t / 1.2);
    s[size_t(i)] = float(v * (0.6 + 0.4 * swell) * (0.85 + 0.15 * std::sin(kTau * 31 * t)));
  }
  return finished(name, std::move(s));
}

// The thin high whine of a mosquito, coming close and going away.
SoundClip mosquito(const std::string& name) {
  const int n = int(1.1 * kSynthSampleRate);
  std::vector<float> s(static_cast<size_t>(n));
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kSynthSampleRate;
    const double f = 620 + 35 * std::sin(kTau * 1.7 * t) + 10 * std::sin(kTau * 17 * t);
    phase += kTau * f / kSynthSampleRate;
    const double v = std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.3 * std::sin(3 * phase);
    const double near = 0.3 + 0.7 * std::pow(std::sin(kTau / 2 * t / 1.1), 2);
    s[size_t(i)] = float(v * near);
  }
  return finished(name, std::move(s));
}

// A long "sssss": bright noise, high-passed, swelling and fading.
SoundClip snake(const std::string& name) {
  const int n = int(1.0 * kSynthSampleRate);
  std::vector<float> s(static_cast<size_t>(n));
  Noise noise;
  double prevIn = 0, hp = 0, lp = 0;
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kSynthSampleRate;
    const double in = noise.next();
    // One-pole high-pass near 3 kHz, then a gentle low-pass to take the edge off.
    hp = 0.7 * (hp + in - prevIn);
    prevIn = in;
    lp += 0.5 * (hp - lp);
    const double env = std::min(1.0, t / 0.12) * std::min(1.0, (1.0 - t) / 0.3);
    s[size_t(i)] = float(lp * env);
  }
  return finished(name, std::move(s));
}

using namespace kit;
namespace pal = kit::palette;

// The wooden board the pictures lie on.
void drawBoard(Picture& pic) {
  CanvasPainter p(pic);
  const float w = float(pic.width), h = float(pic.height), m = h * 0.04f;
  const Shape body = Shape::roundedRect(m, m, w - 2 * m, h - 2 * m, h * 0.08f);
  p.shadow(body, {0, m * 0.4f}, m, {0, 0, 0, 0.25f});
  p.fill(body.rounded(m * 0.3f), hex(0x8A5A2B));
  p.fill(body, Paint::vertical(m, hex(0xE8B77A), h - m, hex(0xD39B5C)));
  for (int i = 1; i < 6; ++i)
    p.fill(Shape::segment({m * 3, h * float(i) / 6}, {w - m * 3, h * float(i) / 6 + h * 0.01f}, h * 0.006f),
           hex(0xC88A4A, 0.6f));
}

// Each picture's card: a light tile, so every animal stands on the same ground.
void drawCard(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width), m = s * 0.04f;
  const Shape card = Shape::roundedRect(m, m, s - 2 * m, s - 2 * m, s * 0.14f);
  p.shadow(card, {0, m * 0.5f}, m, {0, 0, 0, 0.3f});
  p.fill(card.rounded(m * 0.4f), hex(0xFFFFFF));
  p.fill(card, Paint::vertical(m, hex(0xFFFDF6), s - m, hex(0xFFF0D0)));
}

// The call button: a loudspeaker with sound waves on a round green button.
void drawSpeaker(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  badge(p, s, pal::green);
  const Shape cone = unite(
      Shape::roundedRect(s * 0.25f, s * 0.38f, s * 0.13f, s * 0.2f, s * 0.02f),
      Shape::polygon(
          {{s * 0.34f, s * 0.4f}, {s * 0.5f, s * 0.27f}, {s * 0.5f, s * 0.69f}, {s * 0.34f, s * 0.56f}}));
  sticker(p, cone, pal::white, darker(pal::green, 0.45f), s * 0.02f);
  for (int i = 0; i < 2; ++i) {
    const Shape wave = Shape::arc({s * 0.5f, s * 0.48f}, s * (0.1f + 0.09f * float(i)), -45, 45, s * 0.045f);
    sticker(p, wave, pal::white, darker(pal::green, 0.45f), s * 0.015f);
  }
}

}  // namespace

const std::vector<std::string>& synthesizedAnimalCallNames() {
  static const std::vector<std::string> names = {"animals/call/bee", "animals/call/mosquito",
                                                 "animals/call/snake"};
  return names;
}

SoundClip synthesizedAnimalCall(const std::string& name) {
  if (name == "animals/call/bee") return bee(name);
  if (name == "animals/call/mosquito") return mosquito(name);
  if (name == "animals/call/snake") return snake(name);
  return nullptr;
}

void addAnimalAssets(AssetRegistry& assets) {
  assets.addPicture(drawnRecipe("animals/board", 1024, 512, drawBoard));
  assets.addPicture(drawnRecipe("animals/card", 256, 256, drawCard));
  assets.addPicture(drawnRecipe("animals/speaker", 256, 256, drawSpeaker));
  for (int i = 0; i < kAnimalCount; ++i) {
    const AnimalEntry& a = animalTable()[size_t(i)];
    if (a.draw)
      assets.addPicture(drawnRecipe(animalPictureName(i), kEmojiPicturePixels, kEmojiPicturePixels, a.draw));
    else
      assets.addPicture(emojiPictureRecipe(assets.text(), animalPictureName(i), a.emoji, a.id));
  }
  for (int l = 1; l <= 3; ++l)
    for (int i = 0; i < kAnimalCount; ++i) assets.addBakedClip(animalClipName(l, i));
  for (int i = 0; i < kAnimalCount; ++i) {
    const std::string call = animalCallName(i);
    if (call.empty()) continue;
    const auto& made = synthesizedAnimalCallNames();
    if (std::find(made.begin(), made.end(), call) != made.end())
      assets.addClip(call, [call] { return synthesizedAnimalCall(call); });
    else
      assets.addBakedClip(call);
  }
}

}  // namespace wumbly
