#pragma once
// The shell's screens: the start screen, the main menu and the parents' area,
// registered in that order at the head of the scene list.
#include <string>
#include <vector>

#include "platform/core/scene_manager.h"
#include "shell/menu_entry.h"

namespace wumbly {

class Engine;

// `menu` holds the games' slots; without any the menu shows the top bar and
// its dialogs alone.
void addShellScenes(SceneManager& scenes, MenuEntries menu = {});

void buildFirstScene(Engine& engine);
// Every picture the start screen holds, its hidden video dialogs' too. A
// host whose tasks must stay short (a page on a phone's processor, where the
// larger ones take a tenth of a second to draw) makes them one a task before
// it builds the screen, which then finds them made.
const std::vector<std::string>& firstScenePictures();
void buildMainMenu(Engine& engine, const MenuEntries& entries);
void buildParentalScreen(Engine& engine);

}  // namespace wumbly
