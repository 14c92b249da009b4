#include "games/template/game_template.h"

#include <string>

#include "games/template/template_levels.h"
#include "platform/audio/sound_player.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui.h"
#include "shell/game_helper.h"

namespace wumbly {

void Game_Template::start() {
  audioSrc = object().get<SoundPlayer>();
  const TemplateLevel* level = &templateLevelFor(GameHelper::DIFICULTAD);
  std::string why;
  if (!checkTemplateLevels(kTemplateLevels, &why)) {
    log().write("Game_Template: " + why + "; the easy row is played");
    level = &kTemplateOtherLevel;
  }
  TAPS_TO_WIN = level->taps;
  STOP_GAME = false;
}

void Game_Template::play(const SoundClip& clip) {
  if (audioSrc) audioSrc->playOneShot(clip, 1.0f);
}

void Game_Template::onClickStar() {
  if (STOP_GAME) return;
  ++TAPS;
  if (progress_bar) progress_bar->setFillAmount(float(TAPS) / float(TAPS_TO_WIN));
  if (TAPS < TAPS_TO_WIN) {
    play(soundTap);
    return;
  }
  STOP_GAME = true;
  play(soundComplete);
  startRoutine("openWinLayer", openWinLayer(kWinDelay));
}

Routine Game_Template::openWinLayer(float time) {
  co_await wait(time);
  if (WinLayer) WinLayer->setActive(true);
}

}  // namespace wumbly
