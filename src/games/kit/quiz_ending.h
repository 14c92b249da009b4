#pragma once
// How the two quizzes (shapes, animals) answer a press once it is judged: a
// wrong target plays the miss and wobbles (see ErrorWobble); a right one
// plays the hit and the game asks its next question, or, after the last
// question, the game is won: "YOU WIN" in the log, the fanfare, and the win
// layer a moment later. What a right press does to the board (a target that
// grows, a prompt that drains) stays each game's own.
#include "platform/audio/sound_clip.h"
#include "platform/core/routine.h"

namespace wumbly {

class Component;
class SceneObject;
class SoundPlayer;

// What a quiz plays its answers with: its player (null: silent) and clips.
struct QuizSounds {
  SoundPlayer* player = nullptr;
  SoundClip right, wrong, complete;
};

// A press on `target` (null: none), which is not the answer.
void quizMiss(Component& game, const QuizSounds& sounds, SceneObject* target);

// A right press. After the last question it wins: `winLayer` opens
// `winDelay` scaled seconds later, in the routine "openWinLayer" of `game`,
// and `next` is dropped unstarted; otherwise `next` (the next question)
// starts as the routine "nextElement".
void quizHit(Component& game, const QuizSounds& sounds, bool last, SceneObject* winLayer, float winDelay,
             Routine next);

}  // namespace wumbly
