#pragma once
// The cup shell game: a ball is shown under one of the cups, the cups are
// lowered and slid to new places a number of times, and the child presses
// the cup that hides the ball. A right guess fills the bar by 0.4, a wrong
// one empties it by 0.1, and a full bar opens the win layer.
#include <vector>

#include "games/cup/cup_levels.h"
#include "platform/audio/sound_clip.h"
#include "platform/core/component.h"

namespace wumbly {

class Image;
class SceneObject;
class SoundPlayer;

class Game11_Cup : public ComponentOf<Game11_Cup> {
 public:
  // Set by the scene.
  SceneObject* WinLayer = nullptr;
  SceneObject* dontTouch = nullptr;  // blocks presses over the cups while the ball is shown and mixed
  std::vector<SceneObject*> cups;    // a cup's index here is its number; children "Cup", "Sombra", "Ball"

  // Set from the difficulty's row of the level table (cup_levels.h) as the
  // game starts, and MOVIMENTS again at every turn.
  int MOVIMENTS = 5;                   // mixing steps still to do this turn
  int TEMPS = 1000;                    // milliseconds of one slide
  float TEMPS_ENTRE_MOVIMENTS = 2.0f;  // seconds from one mixing step to the next

  SoundClip soundAcierto;  // right guess
  SoundClip soundFallo;    // wrong guess
  SoundClip soundMove;     // a cup lifts or lands
  SoundClip soundMix;      // each mixing step
  Image* progress_bar = nullptr;

  // The press handler of cup `numCup`.
  void onClickCup(int numCup);

  Routine init(float timeToWait);
  Routine showCup(float time, int numCup);
  Routine hideCup(float time, int numCup);
  Routine mixCups(float time);
  Routine resumeGame(float time);
  Routine openWinLayer(float time);

  // One mixing step's new order: a fresh arrangement of all cups, never the
  // one they stand in now (with fewer than two cups there is no other).
  void shuffleOrder();

  // Read-only views for tests and tools.
  bool stopped() const { return STOP_GAME; }
  int ballCup() const { return POS_BALL; }
  const std::vector<int>& order() const { return cupsOrder; }
  const std::vector<int>& standing() const { return cupsOrderAnterior; }
  const std::vector<float>& places() const { return positions; }

 protected:
  void start() override;

 private:
  SceneObject* part(int numCup, const char* name) const;
  void play(const SoundClip& clip);
  // The mixing of the difficulty being played.
  const CupLevel& level() const;

  std::vector<float> positions;
  std::vector<int> cupsOrder;
  std::vector<int> cupsOrderAnterior;
  bool STOP_GAME = true;
  int POS_BALL = 0;
  bool levelsChecked_ = false;  // a table that failed its check plays hard
  SoundPlayer* audioSrc = nullptr;
};

}  // namespace wumbly
