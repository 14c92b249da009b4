#pragma once
// What a game hands to the app: its scenes, each with the main-menu slot that
// opens it, and the pictures, clips and templates it draws from. The app's
// scene list holds one GameModule line per game; nothing else names a game.
#include <functional>
#include <string>
#include <vector>

namespace wumbly {

class AssetRegistry;
class Engine;

struct GameSceneEntry {
  int slot;           // the main-menu slot that loads this scene, 1..12
  std::string scene;  // "Game2_Memory"
  std::function<void(Engine&)> build;
};

struct GameModule {
  std::vector<GameSceneEntry> scenes;
  // Registers the game's own assets; may be empty for a game that only uses shared ones.
  std::function<void(AssetRegistry&)> addAssets;
};

}  // namespace wumbly
