#include "app/scene_list.h"

#include "shell/shell_scenes.h"

#include "games/memory/memory_scene.h"

namespace wumbly {

// Build order: the start screen, the main menu, the parents' area, then the
// game slots. Each area adds its scenes with one call here.
void registerScenes(SceneManager& scenes) {
  addShellScenes(scenes);
  addMemoryScene(scenes);
}

}  // namespace wumbly
