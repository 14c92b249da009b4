#pragma once
// The cloud game started headless for tests, with the few reads and moves
// its tests share: screen points (top-left origin) of clouds and pipes, and
// single-finger scripts to carry a cloud from one point to another.
#include <sstream>
#include <string>

#include "games/cloud/cloud_scene.h"
#include "games/cloud/game10_cloud.h"
#include "games/kit/game_scene_fixture.h"
#include "platform/core/scene_object.h"
#include "platform/physics/colliders.h"
#include "platform/ui/ui.h"
#include "shell/game_helper.h"

namespace wumbly::testing {

struct CloudTestScene {
  GameSceneFixture game;

  explicit CloudTestScene(int difficulty = 1, Engine::Config config = {1920, 1080, 5}) : game(config) {
    game.addGame(wumbly::cloudGame());
    GameHelper::DIFICULTAD = difficulty;
    game.start("Game10_Cloud");
  }
  Engine& engine() { return game.engine(); }
  Game10_Cloud& component() { return *findByUniquePath(engine(), "Game10_Cloud")->get<Game10_Cloud>(); }
  SceneObject& cloud(int i) { return *component().clouds[i]; }
  SceneObject& pipe(int i) { return *component().tuberies[i]; }
  // Screen point (top-left origin) of the middle of an object's collider.
  Vec2 at(const SceneObject& o) { return game.rt.toScreen(o.get<BoxCollider>()->bounds().center()); }
  static std::string pictureOf(const SceneObject& cloud) {
    return pictureName(Game10_Cloud::cloudImage(cloud)->sprite);
  }
  // The pipe whose name is the cloud's (the right one), or any other.
  int pipeFor(int cloudIndex, bool right) {
    for (int p = 0; p < Game10_Cloud::kPipes; ++p)
      if ((pipe(p).name() == cloud(cloudIndex).name()) == right) return p;
    return -1;
  }
  static std::string line(double t, const char* what, int finger, Vec2 p) {
    std::ostringstream s;
    s << t << " " << what << " " << finger << " " << p.x << " " << p.y << "\n";
    return s.str();
  }
  // Finger down on a cloud, over to `to`, lifted there.
  std::string carry(int cloudIndex, Vec2 to, int finger = 0) {
    const Vec2 from = at(cloud(cloudIndex));
    return game.play(line(0, "down", finger, from) + line(0.1, "move", finger, (from + to) * 0.5f) +
                     line(0.2, "move", finger, to) + line(0.3, "up", finger, to));
  }
};

}  // namespace wumbly::testing
