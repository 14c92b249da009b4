#pragma once
// The game kit's fixture with the cup game registered at a difficulty, and
// the few looks at a cup the tests need.
#include "games/cup/cup_scene.h"
#include "games/cup/game11_cup.h"
#include "games/kit/game_scene_fixture.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui.h"
#include "shell/game_helper.h"

namespace wumbly::testing {

class CupTestScene : public GameSceneFixture {
 public:
  explicit CupTestScene(int difficulty = 1, Engine::Config config = {}) : GameSceneFixture(config) {
    GameHelper::DIFICULTAD = difficulty;
    addGame(cupGame());
  }

  // Loads the game and runs its first frame, in which the game starts.
  void start() { GameSceneFixture::start("Game11_Cup"); }
  Game11_Cup& game() { return *engine().findFirstActive<Game11_Cup>(); }
  SceneObject& winLayer() { return *game().WinLayer; }
  SceneObject& blocker() { return *game().dontTouch; }
  Image& bar() { return *game().progress_bar; }
  SceneObject& cup(int n) { return *game().cups.at(std::size_t(n)); }
  SceneObject& part(int n, const char* name) { return *cup(n).find(name); }
  float lift(int n) { return part(n, "Cup").rect().anchoredPosition.y; }
  double now() { return engine().clock().time; }
  // Runs frames until `cond` holds; the time that took (-1: not within `limit` seconds).
  template <class F>
  double until(F cond, double limit = 30) {
    const double t0 = now();
    while (!cond()) {
      if (now() - t0 > limit) return -1;
      rt.step();
    }
    return now() - t0;
  }
  // Times, from `from`, at which `clip` was heard.
  std::vector<double> heardAt(const std::string& clip, double from = 0) const {
    std::vector<double> out;
    for (const Happening& h : since(from))
      if (h.kind == "sound" && h.text == clip) out.push_back(h.at - from);
    return out;
  }
};

}  // namespace wumbly::testing
