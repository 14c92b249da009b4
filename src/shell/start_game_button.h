#pragma once
// The start screen's button: shows the loading indicator for a moment, then
// opens the main menu.
#include "platform/core/component.h"

namespace wumbly {

class StartGameButton : public ComponentOf<StartGameButton> {
 public:
  static constexpr double kWaitSeconds = 3.0;
  SceneObject* loading = nullptr;

  void ClickStartButton();

 private:
  Routine StartGame();
  // Draws the main menu's pictures during the wait, a few a frame, so the
  // menu opens without a pause.
  Routine WarmMenuPictures();
};

}  // namespace wumbly
