#include "games/template/template_scene.h"

#include "assets/drawing_kit.h"
#include "games/kit/game_scene.h"
#include "games/kit/progress_bar.h"
#include "games/template/game_template.h"
#include "games/template/template_pictures.h"
#include "platform/audio/sound_player.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/services/resources.h"
#include "platform/ui/ui.h"

namespace wumbly {

namespace {

constexpr float kStarSide = 360;

void buildTemplateScene(Engine& e) {
  GameScene scene = beginGameScene(e);
  SceneObject& canvas = *scene.canvas;

  // The game's own objects, between the background and the back button.
  SceneObject& star = placed(e, "btnStar", canvas, {960, 500}, {kStarSide, kStarSide});
  star.add<Image>().sprite = e.resources().picture("template/star");
  Button& press = star.add<Button>();
  Image& bar = addProgressBar(e, canvas);
  SceneObject& winLayer = *finishGameScene(e, scene);

  // The component, named as its class, with every field the scene sets.
  SceneObject& game = e.create("Game_Template");
  game.add<SoundPlayer>();
  auto& component = game.add<Game_Template>();
  component.WinLayer = &winLayer;
  component.progress_bar = &bar;
  component.soundTap = e.resources().clip("sfx/right");
  component.soundComplete = e.resources().clip("sfx/complete");
  press.addClick([&component] { component.onClickStar(); });
}

}  // namespace

const GameModule& templateGame() {
  static const GameModule module = [] {
    // Slot 0: on no slot of the menu. A game on the menu gives its slot, its
    // captions and its icon (a <game>_icon.cpp drawing over the tile).
    MenuEntry entry =
        menuSlot(0, "Game_Template", {"Template", "Plantilla", "Modelo"}, kit::palette::yellow, {});
    return GameModule{{{entry, buildTemplateScene}}, addTemplateAssets, {}};
  }();
  return module;
}

}  // namespace wumbly
