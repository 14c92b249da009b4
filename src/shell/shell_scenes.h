#pragma once
// The shell's screens: the start screen, the main menu and the parents' area,
// registered in that order at the head of the scene list.
#include "platform/core/scene_manager.h"

namespace wumbly {

class Engine;

void addShellScenes(SceneManager& scenes);

void buildFirstScene(Engine& engine);
void buildMainMenu(Engine& engine);
void buildParentalScreen(Engine& engine);

}  // namespace wumbly
