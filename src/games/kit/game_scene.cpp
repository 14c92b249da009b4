#include "games/kit/game_scene.h"

#include "games/kit/min_target_size.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/services/resources.h"
#include "platform/ui/canvas_fit.h"
#include "platform/ui/ui.h"
#include "round/win_layer.h"
#include "shell/exit.h"

namespace wumbly {

namespace {

// The round back button in the canvas's upper-left corner, leading to the main menu.
SceneObject& addBackButton(Engine& e, SceneObject& canvas, bool showsInterstitial) {
  SceneObject& b = e.create("btnBack", &canvas);
  RectTransform& r = b.rect();
  r.anchorAt({0, 1});
  r.pivot = {0, 1};
  r.anchoredPosition = {30, -30};
  r.sizeDelta = {150, 150};
  // A phone held upright shrinks the layout: the way out stays big enough to hit.
  b.add<kit::MinTargetSize>();
  Image& face = b.add<Image>();
  face.sprite = e.resources().picture("ui/button_round");
  SceneObject& icon = e.create("Icon", &b);
  icon.rect().stretch();
  icon.rect().sizeDelta = {-40, -40};
  Image& arrow = icon.add<Image>();
  arrow.sprite = e.resources().picture("ui/back");
  arrow.preserveAspect = true;
  arrow.raycastTarget = false;
  // The shell's exit button, to the main menu.
  Exit& exit = b.add<Exit>();
  exit.showIntestitial = showsInterstitial;
  b.add<Button>().addClick([&exit] { exit.onTouchExit(); });
  return b;
}

}  // namespace

SceneObject& placed(Engine& e, const std::string& name, SceneObject& parent, Vec2 centre, Vec2 size) {
  SceneObject& o = e.create(name, &parent);
  RectTransform& r = o.rect();
  r.anchorAt({0, 0});
  r.pivot = {0.5f, 0.5f};
  r.anchoredPosition = centre;
  r.sizeDelta = size;
  return o;
}

GameScene beginGameScene(Engine& e, const GameSceneLook& look) {
  GameScene s;
  SceneObject& canvas = e.create("Canvas");
  canvas.add<Canvas>();
  // Every target stays whole on a tablet or a long phone too.
  canvas.add<CanvasFit>();
  s.canvas = &canvas;

  SceneObject& bg = e.create("Background", &canvas);
  bg.rect().stretch();
  Image& bgImage = bg.add<Image>();
  bgImage.sprite = e.resources().picture(look.background);
  bgImage.coverAndCrop = true;
  bgImage.raycastTarget = false;
  s.background = &bg;
  return s;
}

SceneObject* finishGameScene(Engine& e, GameScene& scene, const GameSceneLook& look) {
  if (!look.freePlay) scene.winLayer = &addWinLayer(e, *scene.canvas);
  // Above the win layer: its confetti and stars, drawn over the whole
  // screen, never hide the way out, and the way out stays open while the
  // round is celebrated.
  scene.backButton = &addBackButton(e, *scene.canvas, look.backShowsInterstitial);
  return scene.winLayer;
}

}  // namespace wumbly
