#include "games/piano/piano_assets.h"

#include <cmath>

#include "assets/app_pictures.h"
#include "assets/asset_registry.h"
#include "assets/drawing_kit.h"
#include "games/piano/drum_pictures.h"
#include "games/piano/instrument_pictures.h"
#include "games/piano/piano_synth.h"

namespace wumbly {

namespace {

using namespace kit;
namespace pal = kit::palette;

struct SoundPicture {
  const char* word;
  const char* emoji;  // empty where `draw` draws the instrument
  void (*draw)(Picture&) = nullptr;
};

// What each panel sound is, in button order; notes.tsv plays the same list.
const SoundPicture kSoundPictures[2][kPianoSounds] = {
    {{"trumpet", "\U0001F3BA"},
     {"violin", "\U0001F3BB"},
     // The font's guitar is electric and its singing is a microphone: the
     // strum and the choir are drawn as what they sound like.
     {"guitar", "", drawAcousticGuitarPicture},
     {"saxophone", "\U0001F3B7"},
     {"accordion", "\U0001FA97"},
     {"banjo", "\U0001FA95"},
     {"flute", "\U0001FA88"},
     {"choir", "", drawChoirPicture},
     {"bells", "\U0001F514"}},
    {{"drums", "\U0001F941"},
     {"congas", "\U0001FA98"},
     {"maracas", "\U0001FA87"},
     {"claps", "\U0001F44F"},
     // The emoji font has none of these five: drawn, not stood in for by a
     // service bell, a log, a bang, a cow or a steam engine.
     {"triangle", "", drawTrianglePicture},
     {"woodblock", "", drawWoodBlockPicture},
     {"cymbal", "", drawCymbalPicture},
     {"cowbell", "", drawCowbellPicture},
     {"whistle", "", drawWhistlePicture}},
};

// A long rounded key in its colour, lit from above, with a white music note
// near its foot: the part a finger lands on. Held, it lights up from inside in
// a paler shade of its colour, with a soft white glow round it.
void drawKey(Picture& pic, Color c, bool held) {
  CanvasPainter p(pic);
  const float w = float(pic.width), h = float(pic.height), m = w * 0.06f;
  const Shape body = Shape::roundedRect(m, m, w - 2 * m, h - 2 * m, w * 0.18f);
  if (held) p.shadow(body, {0, 0}, m * 0.9f, hex(0xFFFFFF, 0.9f));
  glossy(p, body, held ? lighter(c, 0.45f) : c, w * 0.03f);
  if (held)
    p.fill(Shape::roundedRect(m * 2.2f, m * 2.2f, w - 4.4f * m, h - 4.4f * m, w * 0.14f),
           Paint::radial({w * 0.5f, h * 0.55f}, h * 0.5f, hex(0xFFFFFF, 0.55f), hex(0xFFFFFF, 0)));
  const float r = w * 0.13f;
  const Vec2 head{w * 0.44f, h * 0.86f};
  const Shape note = unite(
      unite(Shape::ellipse(head, r * 1.25f, r),
            Shape::segment({head.x + r * 1.05f, head.y}, {head.x + r * 1.05f, head.y - r * 4}, r * 0.45f)),
      Shape::polyline({{head.x + r * 1.05f, head.y - r * 4},
                       {head.x + r * 2.2f, head.y - r * 3},
                       {head.x + r * 2.2f, head.y - r * 2}},
                      r * 0.4f));
  p.fill(note, hex(0xFFFFFF, 0.85f));
}

// The note picture the display shows: a fat glossy eighth note in the key's colour.
void drawNota(Picture& pic, Color c) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  const Vec2 head{s * 0.38f, s * 0.72f};
  const float r = s * 0.15f;
  const Shape headShape = Shape::ellipse(head, r * 1.3f, r).rotated(head, -20);
  const float stemX = head.x + r * 1.1f;
  const Shape stem = Shape::segment({stemX, head.y - r * 0.3f}, {stemX, s * 0.14f}, s * 0.07f);
  const Shape flag = Shape::polyline(
      {{stemX, s * 0.14f}, {stemX + s * 0.2f, s * 0.28f}, {stemX + s * 0.22f, s * 0.46f}}, s * 0.07f);
  const Shape note = unite(unite(headShape, stem), flag);
  p.shadow(note, {0, s * 0.02f}, s * 0.04f, {0, 0, 0, 0.3f});
  p.fill(note.rounded(s * 0.02f), darker(c, 0.35f));
  p.fill(note, Paint::vertical(s * 0.1f, lighter(c, 0.3f), s * 0.9f, c));
  p.fill(Shape::ellipse({head.x - r * 0.35f, head.y - r * 0.35f}, r * 0.45f, r * 0.25f).rotated(head, -20),
         hex(0xFFFFFF, 0.55f));
}

// A white star with a soft rim: the particles tint it to their key's colour.
void drawSpark(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  const Vec2 c{s / 2, s / 2};
  const Shape star = Shape::star(c, s * 0.46f, s * 0.2f, 5);
  p.fill(star.rounded(s * 0.03f), hex(0xFFFFFF, 0.5f), s * 0.06f);
  p.fill(star, Paint::radial({c.x, c.y - s * 0.1f}, s * 0.5f, pal::white, hex(0xE0E0E0)));
}

// The little screen above the keys that shows the last note played.
void drawDisplay(Picture& pic) {
  CanvasPainter p(pic);
  const float w = float(pic.width), h = float(pic.height), m = h * 0.05f;
  glossy(p, Shape::roundedRect(m, m, w - 2 * m, h - 2 * m, h * 0.2f), pal::purple, h * 0.03f);
  p.fill(Shape::roundedRect(h * 0.14f, h * 0.14f, w - h * 0.28f, h - h * 0.3f, h * 0.12f),
         Paint::vertical(h * 0.14f, hex(0xE8FBFF), h * 0.86f, hex(0xB8E6F5)));
}

// The wooden bed the keys lie in.
void drawKeyBed(Picture& pic) {
  CanvasPainter p(pic);
  const float x = pic.width * kKeyBedSide, y = pic.height * kKeyBedTop;
  const float w = pic.width * (1 - 2 * kKeyBedSide), h = pic.height * (1 - kKeyBedTop - kKeyBedBottom);
  // Measures in shares of the bed's height, as it was drawn when it filled
  // its picture but for a rim of a fiftieth.
  const float u = h / 0.96f;
  glossy(p, Shape::roundedRect(x, y, w, h, u * 0.08f), hex(0x5B3A8C), u * 0.012f);
  p.fill(Shape::roundedRect(x + u * 0.03f, y + u * 0.05f, w - u * 0.06f, h - u * 0.08f, u * 0.05f),
         hex(0x2B2145));
}

// A mode button: a round badge with two of the mode's own pictures on it.
void drawModeBadge(Picture& pic, AssetRegistry& assets, int mode) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  badge(p, s, mode == 1 ? pal::yellow : pal::teal);
  const PictureRef a = assets.picture(pianoSoundPicture(mode, 1));
  const PictureRef b = assets.picture(pianoSoundPicture(mode, mode == 1 ? 2 : 3));
  if (a) p.drawPicture(*a, {s * 0.14f, s * 0.16f, s * 0.56f, s * 0.58f});
  if (b) p.drawPicture(*b, {s * 0.42f, s * 0.38f, s * 0.84f, s * 0.8f});
}

}  // namespace

const std::vector<PianoKey>& pianoKeys() {
  static const std::vector<PianoKey> keys = {
      {"C4", 60, pal::red},  {"D4", 62, pal::orange}, {"E4", 64, pal::yellow}, {"F4", 65, pal::green},
      {"G4", 67, pal::teal}, {"A4", 69, pal::blue},   {"B4", 71, pal::purple}, {"C5", 72, pal::pink},
  };
  return keys;
}

std::string pianoSoundPath(int mode, int k) {
  return "piano/" + std::to_string(mode) + "/" + std::to_string(k);
}

std::string pianoSoundPicture(int mode, int k) {
  if (mode < 1 || mode > 2 || k < 1 || k > kPianoSounds) return {};
  return std::string("piano/sound/") + kSoundPictures[mode - 1][k - 1].word;
}

std::string pianoKeyPicture(int key, bool held) {
  return "piano/key/" + std::to_string(key + 1) + (held ? "/lit" : "");
}
std::string pianoNotePicture(int key) {
  return "piano/nota/" + std::to_string(key + 1);
}
std::string pianoModePicture(int mode) {
  return "piano/mode/" + std::to_string(mode);
}

std::vector<std::string> pianoClipNames() {
  std::vector<std::string> names;
  for (const PianoKey& k : pianoKeys()) names.push_back(std::string("piano/note/") + k.note);
  for (int mode = 1; mode <= 2; ++mode)
    for (int k = 1; k <= kPianoSounds; ++k) names.push_back(pianoSoundPath(mode, k));
  return names;
}

void addPianoAssets(AssetRegistry& assets) {
  const std::vector<PianoKey>& keys = pianoKeys();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const Color c = keys[i].color;
    for (bool held : {false, true})
      assets.addPicture(drawnRecipe(pianoKeyPicture(int(i), held), 164, 480,
                                    [c, held](Picture& p) { drawKey(p, c, held); }));
    assets.addPicture(drawnRecipe(pianoNotePicture(int(i)), 256, 256, [c](Picture& p) { drawNota(p, c); }));
  }
  assets.addPicture(drawnRecipe("piano/display", 384, 200, drawDisplay));
  assets.addPicture(drawnRecipe("piano/keybed", 1000, 420, drawKeyBed));
  assets.addPicture(drawnRecipe("piano/spark", 64, 64, drawSpark));
  assets.addPicture(drawnRecipe("piano/button", 256, 256, [](Picture& p) {
    CanvasPainter c(p);
    badge(c, float(p.width), pal::cream);
  }));
  for (int mode = 1; mode <= 2; ++mode)
    for (int k = 1; k <= kPianoSounds; ++k) {
      const SoundPicture& s = kSoundPictures[mode - 1][k - 1];
      if (s.draw)
        assets.addPicture(
            drawnRecipe(pianoSoundPicture(mode, k), kEmojiPicturePixels, kEmojiPicturePixels, s.draw));
      else
        assets.addPicture(emojiPictureRecipe(assets.text(), pianoSoundPicture(mode, k), s.emoji, s.word));
    }
  for (int mode = 1; mode <= 2; ++mode)
    assets.addPicture(drawnRecipe(pianoModePicture(mode), 256, 256,
                                  [&assets, mode](Picture& p) { drawModeBadge(p, assets, mode); }));
  for (const std::string& name : pianoClipNames())
    assets.addBakedClip(name, [name] { return pianoSynthClip(name); });
}

}  // namespace wumbly
