#pragma once
// What a game hands to the app: its scenes, each with the main-menu slot that
// opens it (caption, icon, how it opens), the keys it keeps in the settings
// store, and the pictures, clips and templates it draws from. The app's scene
// list holds one GameModule line per game; nothing else names a game.
#include <functional>
#include <vector>

#include "shell/menu_entry.h"
#include "shell/settings_keys.h"

namespace wumbly {

class AssetRegistry;
class Engine;

struct GameSceneEntry {
  // Its slot on the main menu; `menu.scene` is this scene's name.
  MenuEntry menu;
  std::function<void(Engine&)> build;
};

struct GameModule {
  std::vector<GameSceneEntry> scenes;
  // Registers the game's own assets; may be empty for a game that only uses shared ones.
  std::function<void(AssetRegistry&)> addAssets;
  // The keys it keeps in the settings store, with their defaults.
  std::vector<SettingKey> storedKeys;
};

}  // namespace wumbly
