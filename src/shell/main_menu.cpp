#include "shell/main_menu.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/audio/sound_player.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/services/device.h"
#include "platform/services/settings_store.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui.h"
#include "shell/game_helper.h"
#include "shell/settings_keys.h"

namespace wumbly {

namespace {
// A fresh process holds no gate (see platform/core/process_state.h).
const bool kResetsWithProcess = addProcessStateReset([] { MainMenu::parentalTouch = false; });
}  // namespace

namespace {

void setActive(SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

}  // namespace

const MenuEntry* MainMenu::entryFor(int numberGame) const {
  for (const MenuEntry& e : entries)
    if (numberGame > 0 && e.slot == numberGame) return &e;
  return nullptr;
}

void MainMenu::start() {
  if (GameHelper::FIRST_TIME) {
    log().write("-- Init Ads --");
    GameHelper::FIRST_TIME = false;
  }
  audioSrc = object().get<SoundPlayer>();
  screen().setSleepTimeout(Screen::kNeverSleep);

  // A damaged or older settings file may hold anything: out of 1..3 is the default
  // (stored below), so no game ever starts with a language or level it has no table for.
  // Only a value this start changed is stored: another instance may save its
  // own choice between this read and the saves below, and storing back what
  // was read would undo it.
  auto oneToThree = [this](const SettingKey& k) {
    const int v = settings().getInt(k.key, k.fallback);
    const bool keep = settings().hasKey(k.key) && v >= 1 && v <= 3;
    return std::pair{keep ? v : k.fallback, !keep};
  };
  const auto [lan, storeLan] = oneToThree(settings_keys::LANGUAGE);
  const auto [dif, storeDif] = oneToThree(settings_keys::DIFICULTAD);
  if (dif == GameHelper::DIFICULTAD) closeDifficultyScreen();
  showDifficulty(dif);
  if (storeDif) settings().setInt(settings_keys::DIFICULTAD.key, dif);

  const int n = settings().getInt(settings_keys::RATE_COUNT.key, settings_keys::RATE_COUNT.fallback);
  if (n > 0 && n % 15 == 0) openRateDialog();
  // A count that has reached the top stays there: n + 1 would overflow.
  settings().setInt(settings_keys::RATE_COUNT.key, n < INT32_MAX ? n + 1 : n);

  rateDialogWording();
  showLanguage(lan);
  if (storeLan) settings().setInt(settings_keys::LANGUAGE.key, lan);
}

void MainMenu::rateDialogWording() {
  struct Wording {
    const char* question;
    const char* yes;
    const char* no;
  };
  Wording w{};
  switch (device().systemLanguage()) {
    case SystemLanguage::Spanish:
      w = {"Su opinión es importante, ¿le gustaría calificar esta aplicación?", "Si", "No"};
      break;
    case SystemLanguage::Portuguese:
      w = {"A sua opinião é importante, que gostaria de votar neste aplicativo?", "Sim", "Não"};
      break;
    default:
      return;  // the dialog keeps the wording it was built with
  }
  if (txtRateDialog) txtRateDialog->text = w.question;
  if (txtRateYes) txtRateYes->text = w.yes;
  if (txtRateNo) txtRateNo->text = w.no;
}

void MainMenu::update() {
  if (!parentalTouch) return;
  timeParentalTouch += float(time().deltaTime);
  if (parentalImage) parentalImage->setFillAmount(std::min(1.f, timeParentalTouch / parentalTimeToOpen));
}

void MainMenu::playTouch() {
  if (audioSrc) audioSrc->playOneShot(soundTouch);
}

void MainMenu::loadGame(int numberGame) {
  const MenuEntry* slot = entryFor(numberGame);
  if (!slot || !slot->keepsOrientation) screen().setOrientation(Orientation::LandscapeLeft);
  playTouch();
  if (!slot) return;
  if (slot->gameControl) GameHelper::GAME_CONTROL = *slot->gameControl;
  if (!scenes().has(slot->scene)) {
    // The slot is on the menu before its game is in the build.
    log().write("game " + std::to_string(numberGame) + " (\"" + slot->scene + "\") is not in this build yet");
    return;
  }
  scenes().load(slot->scene);
}

void MainMenu::selectLanguageWithSound(int lan) {
  if (lan >= 1 && lan <= int(arraySoundIdiomes.size()) && audioSrc)
    audioSrc->playOneShot(arraySoundIdiomes[size_t(lan - 1)]);
  selectLanguage(lan);
}

void MainMenu::selectLanguage(int lan) {
  showLanguage(lan);
  settings().setInt(settings_keys::LANGUAGE.key, lan);
}

void MainMenu::showLanguage(int lan) {
  GameHelper::IDIOMA = lan;
  RawImage* chosen = lan == 1 ? btnUsa : (lan == 2 ? btnEs : btnPt);
  for (RawImage* b : {btnUsa, btnEs, btnPt}) {
    if (!b) continue;
    b->color = Color::white();
    b->color.a = b == chosen ? 1.f : float(opacityIdioma) / 255.f;
  }
}

void MainMenu::selectDifficulty(int dif) {
  if (dif == GameHelper::DIFICULTAD) closeDifficultyScreen();
  showDifficulty(dif);
  settings().setInt(settings_keys::DIFICULTAD.key, dif);
}

void MainMenu::showDifficulty(int dif) {
  GameHelper::DIFICULTAD = dif;
  SceneObject* chosen = dif == 1 ? btnFacil : (dif == 2 ? btnMedio : btnDificil);
  for (SceneObject* b : {btnFacil, btnMedio, btnDificil}) {
    if (!b) continue;
    const float s = b == chosen ? 1.f : 0.9f;
    b->setLocalScale({s, s, s});
    setActive(b->find("disabled"), b != chosen);
  }
  if (btnDificultad) {
    const char* shown = dif == 1 ? "ImagenFacil" : (dif == 2 ? "ImagenMedio" : "ImagenDificil");
    for (const char* name : {"ImagenFacil", "ImagenMedio", "ImagenDificil"})
      setActive(btnDificultad->find(name), std::string(name) == shown);
  }
}

void MainMenu::openDifficultyScreen(bool exitScreen) {
  playTouch();
  setActive(diffultyScreen, true);
  setActive(btnExitGame, exitScreen);
}

void MainMenu::closeDifficultyScreen() {
  setActive(diffultyScreen, false);
}

void MainMenu::openRateDialog() {
  setActive(rateDialog, true);
}

void MainMenu::closeRateDialog() {
  setActive(rateDialog, false);
}

void MainMenu::openLinkRateAndClose() {
  GameHelper::openLinkRate(device());
  closeRateDialog();
}

void MainMenu::OnPointerDownParental() {
  parentalTouch = true;
}

void MainMenu::OnPointerUpParental() {
  parentalTouch = false;
  playTouch();
  // Frame times summed in single precision drift a hair below the true hold
  // time; a millisecond of slack keeps a hold of exactly the opening time open.
  constexpr float kHoldSlack = 1e-3f;
  if (timeParentalTouch + kHoldSlack >= parentalTimeToOpen) {
    scenes().load("ParentalScreen");
    return;
  }
  // Every attempt starts again from an empty gate: holds do not add up.
  timeParentalTouch = 0;
  if (parentalImage) parentalImage->setFillAmount(0);
}

}  // namespace wumbly
