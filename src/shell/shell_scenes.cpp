/*
 * Registers the scene builders by name; the menu's builder owns its entries, so it can run
 * repeatedly.
 */
#include "shell/shell_scenes.h"

namespace wumbly {

void addShellScenes(SceneManager& scenes, MenuEntries menu) {
  scenes.add("FirstScene", buildFirstScene);
  scenes.add("MainMenu", [menu = std::move(menu)](Engine& e) { buildMainMenu(e, menu); });
  scenes.add("ParentalScreen", buildParentalScreen);
}

}  // namespace wumbly
