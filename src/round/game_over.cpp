/*
 * Logs and requests the ad from onEnable, so enabling the component again repeats both.
 */
#include "round/game_over.h"

#include "ads/ad_requests.h"
#include "platform/core/log.h"

namespace wumbly {

void GameOver::onEnable() {
  log().write("游戏结束");
  adShowChaPing();
}

}  // namespace wumbly
