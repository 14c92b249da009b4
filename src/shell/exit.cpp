/*
 * Asks for an interstitial at start and counts a show on exit, both only when showIntestitial is
 * set, then picks one destination.
 */
#include "shell/exit.h"

#include "ads/ad_requests.h"
#include "platform/core/scene_manager.h"
#include "platform/services/device.h"
#include "shell/game_helper.h"

namespace wumbly {

void Exit::start() {
  if (showIntestitial) GameHelper::RequestInterstitial(engine());
}

void Exit::onTouchExit() {
  if (showIntestitial) GameHelper::ShowIntestitial();
  // toMainMenu wins over toExitApp; sceneName matters only when both are false.
  if (toMainMenu) {
    adShowNative(true);
    scenes().load("MainMenu");
  } else if (toExitApp) {
    device().quit();
  } else {
    scenes().load(sceneName);
  }
}

}  // namespace wumbly
