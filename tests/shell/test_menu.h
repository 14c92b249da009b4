#pragma once
// The games' slots as the shell's tests hand them to the menu (the shell knows
// no game): twelve, slot N loading "GameN" under the captions "Game N",
// "Juego N" and "Jogo N". Slot 2 keeps the screen's orientation, slots 3 and 7
// set the control mode to 0 and 1, and slot 4 is locked under "Slot4".
#include <string>

#include "shell/menu_entry.h"
#include "shell/shell_fixture.h"

namespace wumbly::testing {

inline MenuEntries testMenu() {
  MenuEntries out;
  for (int n = 1; n <= 12; ++n) {
    const std::string s = std::to_string(n);
    MenuEntry e = menuSlot(n, "Game" + s, {"Game " + s, "Juego " + s, "Jogo " + s}, Color::white(), nullptr);
    e.keepsOrientation = n == 2;
    if (n == 3) e.gameControl = 0;
    if (n == 7) e.gameControl = 1;
    if (n == 4) e.lockKey = "Slot4";
    out.push_back(e);
  }
  return out;
}

// This run's menu shows the test slots.
inline void showTestMenu(AppRun& app) {
  addShellScenes(app.engine().scenes(), testMenu());
}

}  // namespace wumbly::testing
