#include "app/scene_list.h"

#include <algorithm>

#include "assets/asset_registry.h"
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
#include "games/template/template_scene.h"
#include "shell/menu_icons.h"
#include "shell/shell_scenes.h"

namespace wumbly {

const std::vector<GameModule>& gameModules() {
  // One line per game, in the order of their main-menu slots; a game on no slot last.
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
      templateGame(),  // on no slot: the game a new one is copied from (src/games/README.md)
  };
  // clang-format on
  return games;
}

MenuEntries menuEntries() {
  MenuEntries out;
  for (const GameModule& g : gameModules())
    for (const GameSceneEntry& s : g.scenes)
      if (s.menu.slot > 0) out.push_back(s.menu);
  std::sort(out.begin(), out.end(), [](const MenuEntry& a, const MenuEntry& b) { return a.slot < b.slot; });
  return out;
}

void registerScenes(SceneManager& scenes) {
  addShellScenes(scenes, menuEntries());
  for (const GameModule& g : gameModules())
    for (const GameSceneEntry& s : g.scenes) scenes.add(s.menu.scene, s.build);
}

void registerGameAssets(AssetRegistry& assets) {
  // The slots' icons first, in slot order, so they follow the app's icon in the contact sheet.
  for (PictureRecipe& r : menuIconRecipes(menuEntries())) assets.addPicture(std::move(r));
  for (const GameModule& g : gameModules())
    if (g.addAssets) g.addAssets(assets);
}

}  // namespace wumbly
