#pragma once
// One slot of the main menu, as the game behind it declares it. The shell
// reads these entries (the app hands them down) and names no game itself:
// a new game brings its own slot, caption and icon.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace wumbly {

class CanvasPainter;

using Wordings = std::array<std::string, 3>;  // English, Spanish, Portuguese

struct MenuEntry {
  int slot = 0;       // its place on the menu, 1.. in reading order; 0: no slot
  std::string scene;  // what the slot loads: "Game2_Memory"
  Wordings caption;   // what a parent reads under the icon
  // The icon: the menu's glossy tile in this colour, with `drawIcon` painting
  // what the game is about over it (no words: the players cannot read yet),
  // in a square picture `s` pixels wide.
  Color tile;
  std::function<void(CanvasPainter&, float s)> drawIcon;
  // Most games turn the screen to landscape as they open; these keep whatever it shows.
  bool keepsOrientation = false;
  // Set into GameHelper::GAME_CONTROL before the scene loads.
  std::optional<int> gameControl;
  // Not empty: the slot is locked behind a rewarded video until the settings
  // store holds 1 under this key.
  std::string lockKey;
};

using MenuEntries = std::vector<MenuEntry>;

// The usual slot: it turns the screen to landscape, leaves the control mode
// alone and is open from the start.
inline MenuEntry menuSlot(int slot, std::string scene, Wordings caption, Color tile,
                          std::function<void(CanvasPainter&, float)> drawIcon) {
  MenuEntry e;
  e.slot = slot;
  e.scene = std::move(scene);
  e.caption = std::move(caption);
  e.tile = tile;
  e.drawIcon = std::move(drawIcon);
  return e;
}

// The picture name of a slot's icon: "icons/slot4".
std::string menuIconName(int slot);

}  // namespace wumbly
