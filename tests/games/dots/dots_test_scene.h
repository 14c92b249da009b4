#pragma once
// The game kit's fixture with connect-the-dots registered at a difficulty,
// and what a tester reads off a dump of it: where the dots are.
#include <string>
#include <vector>

#include "games/dots/dots_scene.h"
#include "games/dots/game12_dots.h"
#include "games/kit/finger_drag.h"
#include "games/kit/game_scene_fixture.h"
#include "platform/core/process_state.h"
#include "round/touch_script.h"
#include "shell/game_helper.h"

namespace wumbly::testing {

class DotsTestScene : public GameSceneFixture {
 public:
  explicit DotsTestScene(int difficulty = 1, Engine::Config config = {}) : GameSceneFixture(config) {
    resetProcessState();
    GameHelper::DIFICULTAD = difficulty;
    addGame(dotsGame());
  }
  ~DotsTestScene() { resetProcessState(); }

  void start() { GameSceneFixture::start("Game12_Dots"); }
  Game12_Dots& game() { return *engine().findFirstActive<Game12_Dots>(); }
  double now() { return engine().clock().time; }

  // Screen centres (top-left origin) of the current level's dots, in order,
  // as the dump shows them.
  std::vector<Vec2> dotCentres() const {
    std::vector<Vec2> out;
    for (const auto& o : activeUnder(dump(), "Canvas/board/Level")) {
      const std::string path = o.at("path");
      if (path.find("/Dot") != std::string::npos && path.find("Numero") == std::string::npos)
        out.push_back(centre(o));
    }
    return out;
  }
  Vec2 helpButtonCentre() const { return centre(*object(dump(), "Canvas/btnHelp")); }

  void drag(const std::vector<Vec2>& points, bool lift = true) { dragFinger(rt, points, lift); }
};

}  // namespace wumbly::testing
