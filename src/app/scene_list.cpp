#include "app/scene_list.h"

#include "games/animals/animals_scene.h"
#include "games/cloud/cloud_scene.h"
#include "games/cup/cup_scene.h"
#include "games/dots/dots_scene.h"
#include "games/matching/matching_scene.h"
#include "games/maze/maze_scene.h"
#include "games/memory/memory_scene.h"
#include "games/mole/mole_scene.h"
#include "games/paint/paint_scene.h"
#include "games/piano/piano_scene.h"
#include "games/shapes/shapes_scene.h"
#include "shell/shell_scenes.h"

namespace wumbly {

const std::vector<GameModule>& gameModules() {
  // One line per game, in the order of their main-menu slots.
  // clang-format off
  static const std::vector<GameModule> games = {
      pianoGame(),
      memoryGame(),
      mazeGame(),
      paintGame(),
      shapesGame(),
      moleGame(),
      animalsGame(),
      matchingGame(),
      cloudGame(),
      cupGame(),
      dotsGame(),
  };
  // clang-format on
  return games;
}

void registerScenes(SceneManager& scenes) {
  addShellScenes(scenes);
  for (const GameModule& g : gameModules())
    for (const GameSceneEntry& s : g.scenes) scenes.add(s.scene, s.build);
}

void registerGameAssets(AssetRegistry& assets) {
  for (const GameModule& g : gameModules())
    if (g.addAssets) g.addAssets(assets);
}

}  // namespace wumbly
