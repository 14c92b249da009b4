/*
 * Leaves the current scene by loading "FirstScene" by name on each click.
 */
#include "shell/back_to_menu.h"

#include "platform/core/scene_manager.h"

namespace wumbly {

void BackToMenu::ClickBackButton() {
  scenes().load("FirstScene");
}

}  // namespace wumbly
