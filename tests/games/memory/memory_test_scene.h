#pragma once
// The game kit's fixture with the memory game registered at a difficulty.
#include "games/kit/game_scene_fixture.h"
#include "games/memory/game2_memory.h"
#include "games/memory/memory_scene.h"
#include "shell/game_helper.h"

namespace wumbly::testing {

class MemoryTestScene : public GameSceneFixture {
 public:
  explicit MemoryTestScene(int difficulty = 1, Engine::Config config = {}) : GameSceneFixture(config) {
    GameHelper::DIFICULTAD = difficulty;
    addGame(memoryGame());
  }

  // Loads the game and runs its first frame, which deals the board.
  void start() { GameSceneFixture::start("Game2_Memory"); }
  Game2_Memory& game() { return *engine().findFirstActive<Game2_Memory>(); }
  SceneObject& winLayer() { return *game().WinLayer; }
};

}  // namespace wumbly::testing
