#include "shell/start_game_button.h"

#include "platform/scene_manager.h"
#include "platform/scene_object.h"

namespace wumbly {

void StartGameButton::ClickStartButton() {
  startRoutine("StartGame", StartGame());
}

Routine StartGameButton::StartGame() {
  if (loading) loading->setActive(true);
  co_await wait(kWaitSeconds);
  if (loading) loading->setActive(false);
  scenes().load("MainMenu");
}

}  // namespace wumbly
