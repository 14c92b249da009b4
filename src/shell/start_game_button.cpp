#include "shell/start_game_button.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/services/resources.h"

namespace wumbly {

namespace {
// A handful a frame keeps the loading spinner turning smoothly.
constexpr int kPicturesPerFrame = 2;
}  // namespace

void StartGameButton::ClickStartButton() {
  startRoutine("StartGame", StartGame());
  startRoutine("WarmMenuPictures", WarmMenuPictures());
}

Routine StartGameButton::StartGame() {
  if (loading) loading->setActive(true);
  co_await wait(kWaitSeconds);
  if (loading) loading->setActive(false);
  scenes().load("MainMenu");
}

Routine StartGameButton::WarmMenuPictures() {
  // What the main menu shows, by name or family: only these, since every
  // picture drawn stays in memory for the rest of the run (the games' and
  // parents' backgrounds alone are two full-screen pictures).
  static const std::array<std::string_view, 9> kMenuPictures{"ui/background_menu",
                                                             "ui/gate",
                                                             "ui/difficulty_button",
                                                             "ui/panel",
                                                             "ui/close",
                                                             "ui/button_wide",
                                                             "icons/",
                                                             "flags/",
                                                             "difficulty/"};
  int drawnThisFrame = 0;
  for (const std::string& name : resources().pictureNames()) {
    const bool onMenu = std::any_of(kMenuPictures.begin(), kMenuPictures.end(),
                                    [&](std::string_view f) { return name.starts_with(f); });
    if (!onMenu) continue;
    resources().picture(name);
    if (++drawnThisFrame == kPicturesPerFrame) {
      drawnThisFrame = 0;
      co_await nextFrame();
    }
  }
}

}  // namespace wumbly
