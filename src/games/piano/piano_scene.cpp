#include "games/piano/piano_scene.h"

#include <algorithm>
#include <string>

#include "assets/drawing_kit.h"
#include "games/kit/game_scene.h"
#include "games/kit/min_target_size.h"
#include "games/piano/game1_piano.h"
#include "games/piano/game1_piano_sounds.h"
#include "games/piano/piano_assets.h"
#include "games/piano/piano_icon.h"
#include "platform/audio/sound_player.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/physics/colliders.h"
#include "platform/render/render_components.h"
#include "platform/services/resources.h"
#include "platform/ui/ui.h"
#include "round/touch_script.h"

namespace wumbly {

namespace {

// The layout is one 1920 x 1080 block in the middle of the canvas, so a
// tablet or an upright phone shows all of it; positions below are from the
// block's lower-left corner.
constexpr float kLayoutW = 1920, kLayoutH = 1080;
constexpr float kKeyW = 205, kKeyGap = 12, kKeyBottom = 50, kKeyH = 600;
constexpr float kButton = 150, kButtonGap = 18, kPanelY = 770;
// Upright, the piano takes about this share of the screen's height.
constexpr float kPortraitShare = 0.6f, kMaxKeyGrowth = 3;

SoundClip clip(Engine& e, const std::string& path) {
  return e.resources().clip(path);
}

Image& picture(SceneObject& o, const std::string& name, bool takesPresses = false) {
  Image& img = o.add<Image>();
  img.sprite = o.engine().resources().picture(name);
  img.preserveAspect = true;
  img.raycastTarget = takesPresses;
  return img;
}

// Sparks that fly out of one side of a key when it is struck.
ParticleSystem& sparks(Engine& e, const std::string& name, SceneObject& parent, Vec2 at, float direction) {
  SceneObject& o = placed(e, name, parent, at, {10, 10});
  auto& p = o.add<ParticleSystem>();
  p.sprite = e.resources().picture("piano/spark");
  p.duration = 0.15f;
  p.rate = 120;
  p.lifetime = 0.9f;
  p.speedMin = 260;
  p.speedMax = 560;
  p.direction = direction;
  p.spread = 80;
  p.gravity = -700;
  p.emitRadius = 20;
  p.sizeMin = 22;
  p.sizeMax = 40;
  p.maxParticles = 120;
  return p;
}

void buildPianoScene(Engine& e) {
  GameScene scene = beginGameScene(e);
  SceneObject& canvas = *scene.canvas;

  // Upright on a phone the landscape layout fits the narrow side and would
  // leave most of the screen empty: the keys stand taller (up to three
  // times), the panel above them rises with them, and the whole piano keeps
  // to the middle.
  const Vec2 room = canvas.rectSize();
  const float grow = room.y > room.x
                         ? std::clamp((kPortraitShare * room.y - kLayoutH) / kKeyH + 1, 1.f, kMaxKeyGrowth)
                         : 1.f;
  const float keyH = kKeyH * grow, rise = keyH - kKeyH;
  SceneObject& layout = e.create("Piano", &canvas);
  layout.rect().anchorAt({0.5f, 0.5f});
  layout.rect().anchoredPosition = {0, -rise / 2};
  layout.rect().sizeDelta = {kLayoutW, kLayoutH};

  // The display, above the keys in the middle: the note of the last key struck.
  SceneObject& display = placed(e, "Display", layout, {960, 965 + rise}, {330, 172});
  picture(display, "piano/display").preserveAspect = false;
  SceneObject& pantalla = placed(e, "pantalla", display, {165, 86}, {132, 132});
  picture(pantalla, pianoNotePicture(0));
  pantalla.setActive(false);

  // The keys, in a wooden bed along the bottom.
  const std::vector<PianoKey>& keys = pianoKeys();
  const float rowW = float(keys.size()) * kKeyW + float(keys.size() - 1) * kKeyGap;
  const float left = (kLayoutW - rowW) / 2;
  // The bed lies where it always did, a little wider and taller than the
  // row of keys; its picture reaches past it for the shadow to fade out.
  const float bedW = rowW + 60 - 0.04f * (keyH + 50), bedH = 0.96f * (keyH + 50);
  const Vec2 bedSize{bedW / (1 - 2 * kKeyBedSide), bedH / (1 - kKeyBedTop - kKeyBedBottom)};
  SceneObject& bed =
      placed(e, "Teclado", layout,
             {960, kKeyBottom + keyH / 2 - (kKeyBedBottom - kKeyBedTop) * bedSize.y / 2}, bedSize);
  picture(bed, "piano/keybed").preserveAspect = false;
  SceneObject& keyRow = placed(e, "Teclas", layout, {960, 540}, {kLayoutW, kLayoutH});
  SceneObject& sparkRow = placed(e, "Chispas", layout, {960, 540}, {kLayoutW, kLayoutH});
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const float cx = left + kKeyW / 2 + float(i) * (kKeyW + kKeyGap);
    // The key's layout height is its touch height; it is drawn taller by its
    // scale, so the whole drawn key takes touches.
    SceneObject& key = placed(e, "Tecla" + std::to_string(i + 1), keyRow, {cx, kKeyBottom + keyH / 2},
                              {kKeyW, Game1_Piano::kTouchHeight});
    key.setLocalScale({1, keyH / Game1_Piano::kTouchHeight, 1});
    Image& face = picture(key, pianoKeyPicture(int(i)));
    face.preserveAspect = false;
    key.add<BoxCollider>();
    key.add<SoundPlayer>();
    SceneObject& nota = e.create("nota", &key);
    nota.add<SpriteRenderer>().sprite = e.resources().picture(pianoNotePicture(int(i)));
    // It only carries the picture the display copies.
    nota.setActive(false);
    auto& tecla = key.add<Game1_Piano>();
    tecla.teclaSound = clip(e, std::string("piano/note/") + keys[i].note);
    tecla.teclaLit = e.resources().picture(pianoKeyPicture(int(i), true));
    tecla.color = keys[i].color;
    tecla.nota = &nota;
    tecla.pantalla = &pantalla;
    const float sparkY = kKeyBottom + keyH * 0.8f;
    tecla.partycleLeft =
        &sparks(e, "partycleLeft" + std::to_string(i + 1), sparkRow, {cx - kKeyW / 2, sparkY}, 135);
    tecla.partycleRight =
        &sparks(e, "partycleRight" + std::to_string(i + 1), sparkRow, {cx + kKeyW / 2, sparkY}, 45);
  }

  // The sound panel: nine sound buttons in a row, the two mode buttons on the right of the display.
  SceneObject& panelObj = e.create("Game1_PianoSounds");
  panelObj.add<SoundPlayer>();
  auto& panel = panelObj.add<Game1_PianoSounds>();
  panel.pantalla = &pantalla;
  panel.soundTouch = clip(e, "sfx/touch");
  for (int k = 1; k <= Game1_PianoSounds::kSounds; ++k) {
    panel.images1.push_back(e.resources().picture(pianoSoundPicture(1, k)));
    panel.images2.push_back(e.resources().picture(pianoSoundPicture(2, k)));
  }
  const float panelW = Game1_PianoSounds::kSounds * kButton + (Game1_PianoSounds::kSounds - 1) * kButtonGap;
  SceneObject& sounds = placed(e, "Sonidos", layout, {960, kPanelY + rise}, {panelW, kButton});
  for (int k = 0; k < Game1_PianoSounds::kSounds; ++k) {
    SceneObject& b =
        placed(e, "btnSonido" + std::to_string(k + 1), sounds,
               {kButton / 2 + float(k) * (kButton + kButtonGap), kButton / 2}, {kButton, kButton});
    picture(b, "piano/button", true);
    b.add<kit::MinTargetSize>();  // upright on a phone the row still has room between buttons
    b.add<Button>().addClick([&panel, k] { panel.playSound(k); });
    SceneObject& icon =
        placed(e, "Icon", b, {kButton / 2, kButton / 2 + 4}, {kButton * 0.7f, kButton * 0.7f});
    panel.soundButtons.push_back(&picture(icon, pianoSoundPicture(1, k + 1)));
  }
  for (int mode = 1; mode <= 2; ++mode) {
    SceneObject& b = placed(e, "btnModo" + std::to_string(mode), layout,
                            {1500.f + 170.f * float(mode - 1), 965 + rise}, {kButton, kButton});
    panel.modeButtons.push_back(&picture(b, pianoModePicture(mode), true));
    b.add<kit::MinTargetSize>();
    b.add<Button>().addClick([&panel, mode] { panel.changeMode(mode); });
  }

  // The keys follow fingers through the touch dispatcher, several at once.
  e.create("TouchScript").add<TouchScript>();
  GameSceneLook look;
  look.freePlay = true;
  finishGameScene(e, scene, look);
}

}  // namespace

const GameModule& pianoGame() {
  static const GameModule module{
      {{menuSlot(1, "Game1_Piano", {"Piano", "Piano", "Piano"}, kit::palette::purple, drawPianoIcon),
        buildPianoScene}},
      addPianoAssets,
      {}};
  return module;
}

}  // namespace wumbly
