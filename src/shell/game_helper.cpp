#include "shell/game_helper.h"

#include "platform/device.h"
#include "platform/engine.h"

namespace wumbly {

const std::string GameHelper::URL_ANDROID_MARKET_TOBBIN = WUMBLY_URL_MARKET_PUBLISHER;
const std::string GameHelper::URL_ANDROID_MARKET_GAME = WUMBLY_URL_MARKET_GAME;
const std::string GameHelper::URL_ANDROID_PLAYSTORE_GAME = WUMBLY_URL_WEB_GAME;

void GameHelper::openLinkRate(Device& device) { device.openUrl(URL_ANDROID_MARKET_GAME); }

void GameHelper::RequestInterstitial(Engine& engine) {
  // Not asked yet counts as accepted.
  const int answer = engine.settings().getInt("GDPR_ACCEPTED", 2);
  GDPR_ACCEPTED = answer == 2 || answer == 1;
  engine.log().write("*** RequestInterstitial");

  auto request = std::make_shared<InterstitialRequest>();
  request->testDevices = {"SIMULATOR"};
  if (!GDPR_ACCEPTED) {
    request->extras.emplace_back("npa", "1");
    engine.log().write("----> .AddExtra(npa, 1)");
  }
  interstitial_ = std::move(request);
}

void GameHelper::resetForTests() {
  GAME_CONTROL = 0;
  IDIOMA = 1;
  DIFICULTAD = 1;
  GDPR_ACCEPTED = true;
  FIRST_TIME = true;
  interstitial_.reset();
}

}  // namespace wumbly
