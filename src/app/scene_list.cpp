#include "app/scene_list.h"

#include "shell/shell_scenes.h"

#include "games/memory/memory_scene.h"
#include "games/mole/mole_scene.h"
#include "games/cup/cup_scene.h"

namespace wumbly {

// One line per game.
const std::vector<GameModule>& gameModules() {
  static const std::vector<GameModule> games = {
      memoryGame(),
      moleGame(),
      cupGame(),
  };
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
