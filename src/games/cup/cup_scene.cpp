#include "games/cup/cup_scene.h"

#include <string>

#include "assets/drawing_kit.h"
#include "games/cup/cup_assets.h"
#include "games/cup/cup_icon.h"
#include "games/cup/game11_cup.h"
#include "games/kit/game_scene.h"
#include "games/kit/progress_bar.h"
#include "platform/audio/sound_player.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/services/resources.h"
#include "platform/ui/ui.h"

namespace wumbly {

namespace {

// The line the cups stand on, as a share of the screen's height from the
// bottom: on the table top of the background at every screen shape.
constexpr float kTableLine = 0.26f;
// Where the three cups start, from the middle of the table.
constexpr float kPlaces[] = {-560, 0, 560};
// A cup rests 80 units below its own rectangle's foot; lifted it is 100 above.
constexpr float kRest = -80;

SceneObject& child(Engine& e, const std::string& name, SceneObject& parent, Vec2 pos, Vec2 size, Vec2 pivot) {
  SceneObject& o = e.create(name, &parent);
  RectTransform& r = o.rect();
  r.anchorAt({0.5f, 0});
  r.pivot = pivot;
  r.anchoredPosition = pos;
  r.sizeDelta = size;
  return o;
}

Image& picture(SceneObject& o, const std::string& name, bool takesPresses = false) {
  Image& img = o.add<Image>();
  img.sprite = o.engine().resources().picture(name);
  img.raycastTarget = takesPresses;
  return img;
}

// One cup: its shadow on the table, the ball under it and the cup over both.
SceneObject& addCup(Engine& e, SceneObject& table, float x) {
  SceneObject& cup = e.create("cups", &table);
  RectTransform& r = cup.rect();
  r.anchorAt({0.5f, 0.5f});
  r.pivot = {0.5f, 0};
  r.anchoredPosition = {x, -kRest};
  r.sizeDelta = {400, 620};
  picture(child(e, "Sombra", cup, {0, kRest}, {380, 70}, {0.5f, 0.5f}), "cup/shadow").color = {1, 1, 1, 0.4f};
  child(e, "Ball", cup, {0, kRest + 4}, {170, 170}, {0.5f, 0}).setActive(false);
  picture(*cup.find("Ball"), "cup/ball");
  // The scene lays every cup down at its resting height, so no cup stands
  // higher than another and gives away which one was lifted.
  picture(child(e, "Cup", cup, {0, kRest}, {380, 440}, {0.5f, 0}), "cup/cup", true);
  cup.add<Button>();
  return cup;
}

void buildCupScene(Engine& e) {
  GameSceneLook look;
  look.background = "cup/background";
  GameScene scene = beginGameScene(e, look);
  SceneObject& canvas = *scene.canvas;

  SceneObject& table = e.create("Table", &canvas);
  RectTransform& tr = table.rect();
  tr.anchorAt({0.5f, kTableLine});
  tr.anchoredPosition = {0, 0};
  tr.sizeDelta = {1600, 0};
  std::vector<SceneObject*> cups;
  for (float x : kPlaces) cups.push_back(&addCup(e, table, x));

  // Catches presses over the cups while the ball is shown and the cups are mixed.
  SceneObject& blocker = e.create("dontTouch", &canvas);
  blocker.rect().stretch();
  Image& glass = blocker.add<Image>();
  glass.color = {0, 0, 0, 0};
  blocker.setActive(false);

  Image& bar = addProgressBar(e, canvas);
  SceneObject& winLayer = *finishGameScene(e, scene, look);

  SceneObject& game = e.create("Game11_Cup");
  game.add<SoundPlayer>();
  auto& cupGame = game.add<Game11_Cup>();
  cupGame.WinLayer = &winLayer;
  cupGame.dontTouch = &blocker;
  cupGame.cups = cups;
  cupGame.progress_bar = &bar;
  cupGame.soundAcierto = e.resources().clip("sfx/right");
  cupGame.soundFallo = e.resources().clip("sfx/wrong");
  cupGame.soundMove = e.resources().clip("cup/move");
  cupGame.soundMix = e.resources().clip("cup/mix");
  for (int i = 0; i < int(cups.size()); ++i)
    cups[std::size_t(i)]->get<Button>()->addClick([&cupGame, i] { cupGame.onClickCup(i); });
}

}  // namespace

const GameModule& cupGame() {
  static const GameModule module{
      {{menuSlot(11, "Game11_Cup", {"Cups", "Vasos", "Copos"}, kit::hex(0x43AA8B), drawCupIcon),
        buildCupScene}},
      addCupAssets,
      {}};
  return module;
}

}  // namespace wumbly
