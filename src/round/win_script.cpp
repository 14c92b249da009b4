#include "round/win_script.h"

#include "ads/ad_requests.h"
#include "platform/audio/sound_player.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui.h"
#include "round/overlay_particles.h"
#include "shell/game_helper.h"

namespace wumbly {

void WinScript::onEnable() {
  adShowChaPing();
  audioSource = object().get<SoundPlayer>();
  if (audioSource) audioSource->playOneShot(WIN_TEXT ? soundWin : soundLose);
  // A second activation runs the whole sequence again, so it starts from the
  // announcing state rather than from the buttons the last run left showing.
  if (menuExit) menuExit->setActive(false);
  if (textWin && WIN_TEXT) textWin->setActive(true);
  startRoutine("showMenu", showMenu());
  if (WIN_TEXT) startRoutine("showParticles", showParticles(1.8f));
  // The same captions in every interface language.
  if (Text* t = textWin ? textWin->get<Text>() : nullptr) t->text = "干得好!";
  if (txtContinue) txtContinue->text = "继续";
  if (txtExit) txtExit->text = "退出";
  if (!WIN_TEXT && textWin) textWin->setActive(false);
}

Routine WinScript::showMenu() {
  co_await wait(_TIME);
  if (textWin) textWin->setActive(false);
  if (menuExit) menuExit->setActive(true);
  if (WIN_TEXT) OverlayParticles::StopContinuousParticles(engine());
}

Routine WinScript::showParticles(float time) {
  co_await wait(time);
  OverlayParticles::ShowContinuousParticles(engine());
}

void WinScript::clickContinue() {
  GameHelper::ShowIntestitial();
  resetScene();
}

void WinScript::resetScene() {
  scenes().load(scenes().activeName());
}

void WinScript::returnToMainMenu() {
  GameHelper::ShowIntestitial();
  scenes().load("MainMenu");
}

}  // namespace wumbly
