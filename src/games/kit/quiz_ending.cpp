/*
 * Plays the clip for a judged press and runs what follows on the game's own component: its tweens
 * for a miss, its routines for a hit.
 */
#include "games/kit/quiz_ending.h"

#include "games/kit/error_wobble.h"
#include "platform/audio/sound_player.h"
#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"

namespace wumbly {

namespace {

// The layer is held weakly, so one destroyed during the wait is skipped.
Routine openAfter(Weak<SceneObject> layer, float seconds) {
  co_await wait(seconds);
  if (SceneObject* l = layer.get()) l->setActive(true);
}

void play(const QuizSounds& sounds, const SoundClip& clip) {
  if (sounds.player) sounds.player->playOneShot(clip, 1.0f);
}

}  // namespace

void quizMiss(Component& game, const QuizSounds& sounds, SceneObject* target) {
  play(sounds, sounds.wrong);
  if (target) ErrorWobble::animationError(game.tweens(), *target, true, ErrorWobble::kFirstAngle, 0);
}

void quizHit(Component& game, const QuizSounds& sounds, bool last, SceneObject* winLayer, float winDelay,
             Routine next) {
  if (!last) {
    play(sounds, sounds.right);
    game.startRoutine("nextElement", std::move(next));
    return;
  }
  game.log().write("YOU WIN");
  play(sounds, sounds.complete);
  // Without a win layer the routine still starts, but opens nothing after its wait.
  game.startRoutine("openWinLayer", openAfter(winLayer ? winLayer->weak() : Weak<SceneObject>(), winDelay));
}

}  // namespace wumbly
