/*
 * Keeps the consent answer in two places, the settings store and the static GDPR_ACCEPTED, and
 * builds interstitial requests from it. start() reads the stored answer and opens the dialog while
 * it is 2, meaning unanswered; closeGDPRdialog() records 1 or 0 in both places.
 * RequestInterstitial() reads the store again, so it needs no instance and no earlier start(). The
 * other instance methods open links or hand the share text to the host.
 */
#include "shell/game_helper.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/core/scene_object.h"
#include "platform/services/device.h"
#include "platform/services/host.h"
#include "platform/services/settings_store.h"
#include "platform/ui/ui.h"
#include "shell/settings_keys.h"

namespace wumbly {

const std::string GameHelper::URL_ANDROID_MARKET_TOBBIN = WUMBLY_URL_MARKET_PUBLISHER;
const std::string GameHelper::URL_ANDROID_MARKET_GAME = WUMBLY_URL_MARKET_GAME;
const std::string GameHelper::URL_ANDROID_PLAYSTORE_GAME = WUMBLY_URL_WEB_GAME;
const std::string GameHelper::AD_UNIT_ID = WUMBLY_AD_UNIT_ID;
const std::string GameHelper::AD_TEST_DEVICE_1 = WUMBLY_AD_TEST_DEVICE_1;
const std::string GameHelper::AD_TEST_DEVICE_2 = WUMBLY_AD_TEST_DEVICE_2;

void GameHelper::openLinkRate(Device& device) {
  device.openUrl(URL_ANDROID_MARKET_GAME);
}

void GameHelper::RequestInterstitial(Engine& engine) {
  // Not asked yet counts as accepted.
  const int answer =
      engine.settings().getInt(settings_keys::GDPR_ACCEPTED.key, settings_keys::GDPR_ACCEPTED.fallback);
  GDPR_ACCEPTED = answer == 2 || answer == 1;
  engine.log().write("*** RequestInterstitial");

  // Drops this class's hold on the previous ad, so a raw pointer from interstitial() should not be
  // kept across requests.
  interstitial_ = std::make_shared<InterstitialAd>(AD_UNIT_ID, &engine.trace());
  // Test devices always: the emulator marker and the two of the build.
  auto builder = [] {
    // Each call starts a fresh builder, so the refusal path can build again with the same test
    // devices and add its extra.
    AdRequestBuilder b;
    b.addTestDevice(AdRequestBuilder::kSimulator)
        .addTestDevice(AD_TEST_DEVICE_1)
        .addTestDevice(AD_TEST_DEVICE_2);
    return b;
  };
  AdRequest request = builder().build();
  if (!GDPR_ACCEPTED) {
    // Non-personalised advertisements after a refusal.
    request = builder().addExtra("npa", "1").build();
    engine.log().write("----> .AddExtra(npa, 1)");
  }
  interstitial_->loadAd(request);
}

// Registered during static initialisation. The callback resets the mutable statics one by one, so
// a newly added one needs its own line here.
const bool GameHelper::resetsWithProcess_ = addProcessStateReset([] {
  GAME_CONTROL = 0;
  IDIOMA = 1;
  DIFICULTAD = 1;
  GDPR_ACCEPTED = true;
  FIRST_TIME = true;
  interstitial_.reset();
  showRequests_ = 0;
});

void GameHelper::start() {
  struct Captions {
    const char* rate;
    const char* more;
    const char* share;
  };
  if (IDIOMA == 2 || IDIOMA == 3) {
    const Captions c = IDIOMA == 2 ? Captions{"Puntuar", "Más juegos", "Compartir"}
                                   : Captions{"Avalie", "Mais jogos", "Compartilhar"};
    if (txtRate) txtRate->text = c.rate;
    if (txtMoreGames) txtMoreGames->text = c.more;
    if (txtShare) txtShare->text = c.share;
  }

  const int a = settings().getInt(settings_keys::GDPR_ACCEPTED.key, settings_keys::GDPR_ACCEPTED.fallback);
  if (a == 2) {
    // Until the parent answers, advertising stays as it was: personalised.
    GDPR_ACCEPTED = true;
    openGDPRdialog();
  } else {
    // Any stored value other than 1 counts as refused here: 0 and a stray 5 both give false.
    GDPR_ACCEPTED = a == 1;
  }
  log().write("GDPR_ACCEPTED " + std::to_string(a));
  log().write(std::string("BOOL GDPR_ACCEPTED ") + (GDPR_ACCEPTED ? "True" : "False"));
}

void GameHelper::openRate() {
  openLinkRate(device());
}

void GameHelper::openLinkTobbin() {
  device().openUrl(URL_ANDROID_MARKET_TOBBIN);
}

void GameHelper::openLink(const std::string& socialLink) {
  device().openUrl(socialLink);
}

void GameHelper::shareGame() {
  // The host owns the system's send dialog; on the desktop, where there is
  // none, it puts the address on the clipboard instead, and we say so.
  host().shareText(SHARE_title, URL_ANDROID_PLAYSTORE_GAME, SHARE_subject);
  if (device().isDevelopmentEnvironment() && txtShareCopied) {
    txtShareCopied->setActive(true);
    // The note is held weakly because it may be destroyed before the two seconds are up.
    invoke("hideShareCopied", 2.0, [note = txtShareCopied->weak()] {
      if (note) note->setActive(false);
    });
  }
}

void GameHelper::openGDPRdialog() {
  if (GDPRLayer) GDPRLayer->setActive(true);
}

void GameHelper::closeGDPRdialog(bool acepta) {
  GDPR_ACCEPTED = acepta;
  // The store must change along with the flag, because RequestInterstitial() recomputes the flag
  // from the store. Writing 1 or 0 also replaces the unanswered 2, so the next start() opens no
  // dialog.
  settings().setInt(settings_keys::GDPR_ACCEPTED.key, acepta ? 1 : 0);
  if (GDPRLayer) GDPRLayer->setActive(false);
}

}  // namespace wumbly
