#pragma once
// The game kit's fixture with the whack-a-mole game registered at a difficulty,
// and the few looks at a hole the tests need.
#include "games/kit/game_scene_fixture.h"
#include "games/mole/game6_mole.h"
#include "games/mole/mole_scene.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui.h"
#include "shell/game_helper.h"

namespace wumbly::testing {

class MoleTestScene : public GameSceneFixture {
 public:
  explicit MoleTestScene(int difficulty = 1, Engine::Config config = {}) : GameSceneFixture(config) {
    GameHelper::DIFICULTAD = difficulty;
    addGame(moleGame());
  }

  // Loads the game and runs its first frame, in which the game starts.
  void start() { GameSceneFixture::start("Game6_Mole"); }
  Game6_Mole& game() { return *engine().findFirstActive<Game6_Mole>(); }
  SceneObject& winLayer() { return *game().WinLayer; }
  Image& bar() { return *game().progress_bar; }
  SceneObject& part(int hole, const char* name) { return *game().topos.at(std::size_t(hole))->find(name); }
  bool up(int hole) { return part(hole, "topo").activeSelf(); }
  // The first hole with a mole up, or -1.
  int moleUp() {
    for (int i = 0; i < game().holes(); ++i)
      if (up(i)) return i;
    return -1;
  }
  double now() { return engine().clock().time; }
  // Runs frames until `cond` holds; the time that took (-1: not within `limit` seconds).
  template <class F>
  double until(F cond, double limit = 10) {
    const double t0 = now();
    while (!cond()) {
      if (now() - t0 > limit) return -1;
      rt.step();
    }
    return now() - t0;
  }
};

}  // namespace wumbly::testing
