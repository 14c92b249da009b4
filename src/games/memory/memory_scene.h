#pragma once
// The scene of the memory game, "Game2_Memory".
namespace wumbly {

class SceneManager;

void addMemoryScene(SceneManager& scenes);

}  // namespace wumbly
