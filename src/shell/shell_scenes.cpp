#include "shell/shell_scenes.h"

namespace wumbly {

void addShellScenes(SceneManager& scenes) {
  scenes.add("FirstScene", buildFirstScene);
  scenes.add("MainMenu", buildMainMenu);
  scenes.add("ParentalScreen", buildParentalScreen);
}

}  // namespace wumbly
