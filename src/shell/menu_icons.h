#pragma once
// The menu's slot icons as the registry draws them: each game's picture on
// the menu's glossy tile, under the slot's icon name.
#include "assets/picture_recipe.h"
#include "shell/menu_entry.h"

namespace wumbly {

// One recipe per entry with a slot, in the entries' order.
PictureRecipes menuIconRecipes(const MenuEntries& entries);

}  // namespace wumbly
