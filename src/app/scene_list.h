#pragma once
// Every scene of the app, in build order, and the games' own assets.
#include <vector>

#include "games/kit/game_module.h"
#include "platform/core/scene_manager.h"

namespace wumbly {

class AssetRegistry;

// The games in the build, in slot order of their first scene.
const std::vector<GameModule>& gameModules();
// Every game's main-menu slots, in slot order: what the shell's menu shows.
MenuEntries menuEntries();

// The start screen, the main menu and the parents' area, then every game's scenes.
void registerScenes(SceneManager& scenes);
// Every game's menu icon, pictures, clips and templates.
void registerGameAssets(AssetRegistry& assets);

}  // namespace wumbly
