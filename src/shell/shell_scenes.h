#pragma once
// The shell's screens: the start screen, the main menu and the parents' area,
// registered in that order at the head of the scene list.
#include "platform/core/scene_manager.h"
#include "shell/menu_entry.h"

namespace wumbly {

class Engine;

// `menu` holds the games' slots; without any the menu shows the top bar and
// its dialogs alone.
void addShellScenes(SceneManager& scenes, MenuEntries menu = {});

void buildFirstScene(Engine& engine);
void buildMainMenu(Engine& engine, const MenuEntries& entries);
void buildParentalScreen(Engine& engine);

}  // namespace wumbly
