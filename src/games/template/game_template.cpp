/*
 * Counts taps on a star until the level's number is reached. start reads that number and unlocks
 * the game; onClickStar then counts, fills the bar and, on the last tap, locks the game and starts
 * openWinLayer.
 */
#include "games/template/game_template.h"

#include <string>

#include "games/kit/level_table.h"
#include "games/template/template_levels.h"
#include "platform/audio/sound_player.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui.h"
#include "shell/game_helper.h"

namespace wumbly {

void Game_Template::start() {
  audioSrc = object().get<SoundPlayer>();
  // The row of the menu's difficulty, once the table passed its check.
  const bool checked = levelsChecked(log(), "Game_Template", "the easy row is played", [](std::string* why) {
    return checkTemplateLevels(kTemplateLevels, why);
  });
  TAPS_TO_WIN = (checked ? templateLevelFor(GameHelper::DIFICULTAD) : kTemplateOtherLevel).taps;
  STOP_GAME = false;
}

void Game_Template::play(const SoundClip& clip) {
  if (audioSrc) audioSrc->playOneShot(clip, 1.0f);
}

void Game_Template::onClickStar() {
  if (STOP_GAME) return;
  ++TAPS;
  // At 3 taps to win the bar goes to 1/3, 2/3 and 1. TAPS_TO_WIN must be set before this division,
  // which is why STOP_GAME stays true until start has run.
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
