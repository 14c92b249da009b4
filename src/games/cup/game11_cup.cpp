/*
 * Runs each turn as a chain of timed routines: init hides the old ball, picks a cup and schedules
 * its lift, its lowering and the first mixCups, which restarts itself until the steps run out and
 * then hands over to resumeGame. onClickCup takes one guess and starts either the next init or
 * openWinLayer. cupsOrder holds each cup's place and carries over between turns, while POS_BALL is
 * a cup's index, so it stays right however the cups move.
 */
#include "games/cup/game11_cup.h"

#include "games/kit/level_table.h"
#include "platform/audio/sound_player.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/tweens.h"
#include "platform/ui/ui.h"
#include "shell/game_helper.h"

namespace wumbly {

const CupLevel& Game11_Cup::level() const {
  return levelsChecked_ ? cupLevelFor(GameHelper::DIFICULTAD) : kCupOtherLevel;
}

void Game11_Cup::start() {
  audioSrc = object().get<SoundPlayer>();
  levelsChecked_ = levelsChecked(log(), "Game11_Cup", "the hard mixing is played",
                                 [](std::string* why) { return checkCupLevels(kCupLevels, why); });
  // level() depends on levelsChecked_, so the check above must come first. Slide time and gap are
  // read once here; the step count is read again in each init because mixCups counts it down.
  TEMPS = level().slideMillis;
  TEMPS_ENTRE_MOVIMENTS = level().gapSeconds;
  const std::size_t n = cups.size();
  // positions keeps the places as the scene laid them out, not where the cups stand now.
  positions.assign(n, 0);
  cupsOrder.assign(n, 0);
  cupsOrderAnterior.assign(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    cupsOrder[i] = int(i);
    cupsOrderAnterior[i] = int(i);
    positions[i] = cups[i] ? cups[i]->rect().anchoredPosition.x : 0;
  }
  startRoutine("init", init(0));
}

SceneObject* Game11_Cup::part(int numCup, const char* name) const {
  if (numCup < 0 || numCup >= int(cups.size()) || !cups[std::size_t(numCup)]) return nullptr;
  return cups[std::size_t(numCup)]->find(name);
}

void Game11_Cup::play(const SoundClip& clip) {
  if (audioSrc) audioSrc->playOneShot(clip, 1.0f);
}

Routine Game11_Cup::init(float timeToWait) {
  co_await wait(timeToWait);
  MOVIMENTS = level().moves;
  // The last turn's ball goes only once its cup has landed: a right guess
  // starts this turn as its cup starts down, and a ball that vanished under a
  // cup still in the air would look like a trick.
  co_await wait(0.5);
  for (int i = 0; i < int(cups.size()); ++i)
    if (SceneObject* ball = part(i, "Ball")) ball->setActive(false);

  if (cups.empty()) co_return;
  if (dontTouch) dontTouch->setActive(true);
  POS_BALL = random().range(0, int(cups.size()));
  if (SceneObject* ball = part(POS_BALL, "Ball")) ball->setActive(true);
  // These delays count from the same moment: the cup lifts at 1 s, starts down at 3 s, lands at
  // 3.5 s, and mixing begins at 4 s with the ball covered.
  startRoutine("showCup", showCup(1, POS_BALL));
  startRoutine("hideCup", hideCup(3, POS_BALL));
  startRoutine("mixCups", mixCups(4.0f));
}

// Lifts and lowers start from where the cup and its shadow stand: a lowered
// cup rests at -80, and a lift from 0 would jump 80 units in its first frame.
Routine Game11_Cup::showCup(float time, int numCup) {
  co_await wait(time);
  const float up = 100, big = 1.4f;
  if (SceneObject* cup = part(numCup, "Cup"))
    tweens().anchoredY(*cup, up, Duration::realMillis(500), {"cupY", Ease::EaseOut, {}});
  if (SceneObject* shadow = part(numCup, "Sombra")) {
    tweens().scaleX(*shadow, big, Duration::realMillis(500), {"sombraX", Ease::EaseOut, {}});
    tweens().scaleY(*shadow, big, Duration::realMillis(500), {"sombraY", Ease::EaseOut, {}});
  }
  play(soundMove);
}

Routine Game11_Cup::hideCup(float time, int numCup) {
  co_await wait(time);
  const float rest = -80, small = 1;
  if (SceneObject* cup = part(numCup, "Cup"))
    tweens().anchoredY(*cup, rest, Duration::realMillis(500), {"cupY", Ease::EaseIn, {}});
  if (SceneObject* shadow = part(numCup, "Sombra")) {
    tweens().scaleX(*shadow, small, Duration::realMillis(500), {"sombraX", Ease::EaseIn, {}});
    tweens().scaleY(*shadow, small, Duration::realMillis(500), {"sombraY", Ease::EaseIn, {}});
  }
  co_await wait(0.5);
  play(soundMove);  // as the cup lands
}

void Game11_Cup::shuffleOrder() {
  GameHelper::RandomizeArray(cupsOrder, random());
  // With one cup (or none) every shuffle gives the same order: asking for a
  // different one would never end.
  if (cupsOrder.size() < 2) return;
  while (cupsOrder == cupsOrderAnterior) GameHelper::RandomizeArray(cupsOrder, random());
}

Routine Game11_Cup::mixCups(float time) {
  co_await wait(time);
  shuffleOrder();
  // cupsOrder[i] is the place cup i slides to. With places -560, 0 and 560, an order of 2, 0, 1
  // sends cup 0 to 560, cup 1 to -560 and cup 2 to 0.
  for (std::size_t i = 0; i < cups.size(); ++i) {
    if (cups[i]) {
      const float from = positions[std::size_t(cupsOrderAnterior[i])];
      tweens().anchoredX(*cups[i], positions[std::size_t(cupsOrder[i])], Duration::realMillis(TEMPS),
                         {"cupX", Ease::Linear, {}}, &from);
    }
    cupsOrderAnterior[i] = cupsOrder[i];
  }
  MOVIMENTS = MOVIMENTS - 1;
  // A count of 5 gives five mixes: the fifth brings it to 0, and resumeGame waits one more gap so
  // the last slide can end before a guess counts.
  if (MOVIMENTS < 1)
    startRoutine("resumeGame", resumeGame(TEMPS_ENTRE_MOVIMENTS));
  else
    startRoutine("mixCups", mixCups(TEMPS_ENTRE_MOVIMENTS));
  play(soundMix);
}

Routine Game11_Cup::resumeGame(float time) {
  co_await wait(time);
  STOP_GAME = false;
  if (dontTouch) dontTouch->setActive(false);
}

void Game11_Cup::onClickCup(int numCup) {
  if (STOP_GAME || numCup < 0 || numCup >= int(cups.size())) return;
  startRoutine("showCup", showCup(0, numCup));
  if (numCup == POS_BALL) {
    play(soundAcierto);
    STOP_GAME = true;
    // From an empty bar, two right guesses in a row give 0.4 and 0.8, and the third passes 1 and
    // wins.
    if (progress_bar) progress_bar->setFillAmount(progress_bar->fillAmount() + 0.4f);
    startRoutine("hideCup", hideCup(2, POS_BALL));
    if (!progress_bar || progress_bar->fillAmount() < 1)
      startRoutine("init", init(2));
    else
      startRoutine("openWinLayer", openWinLayer(1.5f));
  } else {
    STOP_GAME = true;
    if (progress_bar) progress_bar->setFillAmount(progress_bar->fillAmount() - 0.1f);
    play(soundFallo);
    // The wrong cup starts down at 1 s as the ball's cup lifts. That one starts down at 2 s and
    // lands at 2.5 s, well before init hides the ball at 4.5 s.
    startRoutine("showCup", showCup(1, POS_BALL));
    startRoutine("hideCup", hideCup(1, numCup));
    startRoutine("hideCup", hideCup(2, POS_BALL));
    startRoutine("init", init(4));
  }
}

Routine Game11_Cup::openWinLayer(float time) {
  co_await wait(time);
  if (WinLayer) WinLayer->setActive(true);
}

}  // namespace wumbly
