#pragma once
// The frame every game scene is built in: a canvas fitted to the screen's
// shape, the game's background, and, once the game has built its own objects,
// the win layer and the back button on top of them (a game of free play has
// no win layer).
//
//   GameScene s = beginGameScene(e);            // Canvas, Background
//   ... the game's board, under s.canvas ...
//   SceneObject* win = finishGameScene(e, s);   // WinLayer (inactive), btnBack
#include <string>

#include "platform/core/math.h"

namespace wumbly {

class Engine;
class SceneObject;

struct GameSceneLook {
  std::string background = "ui/background_game";
  // The back button goes to the main menu; some games show the interstitial on the way out.
  bool backShowsInterstitial = false;
  // Free play (the piano, paint) has no end to win, so no win layer: the
  // back button is the only way out.
  bool freePlay = false;
};

struct GameScene {
  SceneObject* canvas = nullptr;
  SceneObject* background = nullptr;
  SceneObject* backButton = nullptr;  // set by finishGameScene
  SceneObject* winLayer = nullptr;    // set by finishGameScene
};

GameScene beginGameScene(Engine& e, const GameSceneLook& look = {});
// Adds the win layer and then the back button as the canvas's last children,
// so both lie above everything the game built and the back button above the
// celebration too. Returns the win layer; null in free play.
SceneObject* finishGameScene(Engine& e, GameScene& scene, const GameSceneLook& look = {});

// A UI element centred at `centre`, in reference pixels from the parent's
// lower-left corner, of `size`.
SceneObject& placed(Engine& e, const std::string& name, SceneObject& parent, Vec2 centre, Vec2 size);

}  // namespace wumbly
