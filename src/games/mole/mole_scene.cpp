#include "games/mole/mole_scene.h"

#include <string>

#include "assets/drawing_kit.h"
#include "games/kit/game_scene.h"
#include "games/kit/progress_bar.h"
#include "games/mole/game6_mole.h"
#include "games/mole/mole_assets.h"
#include "games/mole/mole_field.h"
#include "games/mole/mole_hole.h"
#include "games/mole/mole_icon.h"
#include "platform/audio/sound_player.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/services/resources.h"
#include "platform/ui/ui.h"

namespace wumbly {

namespace {

// The lawn leaves room for the bar above and the back button at the top left,
// and as much on the right so the holes stay in the middle.
constexpr float kFieldSide = 200, kFieldTop = 160, kFieldBottom = 24;
constexpr int kHoles = 9;

void buildMoleScene(Engine& e) {
  GameSceneLook look;
  look.background = "mole/background";
  GameScene scene = beginGameScene(e, look);
  SceneObject& canvas = *scene.canvas;

  SceneObject& field = e.create("field", &canvas);
  RectTransform& fr = field.rect();
  fr.stretch();
  fr.sizeDelta = {-2 * kFieldSide, -(kFieldTop + kFieldBottom)};
  fr.anchoredPosition = {0, (kFieldBottom - kFieldTop) / 2};
  field.add<MoleField>();
  std::vector<SceneObject*> holes;
  for (int i = 0; i < kHoles; ++i) holes.push_back(&addMoleHole(e, field, "topos"));

  Image& bar = addProgressBar(e, canvas);
  SceneObject& winLayer = *finishGameScene(e, scene, look);

  SceneObject& game = e.create("Game6_Mole");
  game.add<SoundPlayer>();
  auto& mole = game.add<Game6_Mole>();
  mole.WinLayer = &winLayer;
  mole.topos = holes;
  mole.progress_bar = &bar;
  mole.soundIsir = e.resources().clip("mole/up");
  mole.soundColp = e.resources().clip("mole/bonk");
  mole.soundComplete = e.resources().clip("sfx/complete");
  // A mole is knocked the moment a finger lands on it, as a hammer would,
  // not when the finger lifts: by then the mole may have sunk.
  for (int i = 0; i < kHoles; ++i)
    if (auto* button = holes[std::size_t(i)]->find("topo")->get<Button>())
      button->onPointerDown.push_back([&mole, i] { mole.onClickTopo(i); });
}

}  // namespace

const GameModule& moleGame() {
  static const GameModule module{
      {{menuSlot(6, "Game6_Mole", {"Moles", "Topos", "Toupeiras"}, kit::palette::green, drawMoleIcon),
        buildMoleScene}},
      addMoleAssets,
      {}};
  return module;
}

}  // namespace wumbly
