#pragma once
// Whack-a-mole: moles pop up at random in nine holes. Pressing a mole while it
// is up knocks it and raises the bar, a mole that goes down unhit lowers it,
// and a full bar opens the win layer.
#include <memory>
#include <vector>

#include "games/mole/mole_hole.h"
#include "games/mole/mole_levels.h"
#include "platform/audio/sound_clip.h"
#include "platform/core/component.h"
#include "platform/core/tweens.h"

namespace wumbly {

class Image;
class SceneObject;
class SoundPlayer;

class Game6_Mole : public ComponentOf<Game6_Mole> {
 public:
  // Set by the scene.
  SceneObject* WinLayer = nullptr;
  std::vector<SceneObject*> topos;  // the holes, each with "topo", "topofora" and "topotouch"
  SoundClip soundIsir;              // a mole comes up
  SoundClip soundColp;              // a mole is hit
  SoundClip soundComplete;          // the bar is full
  Image* progress_bar = nullptr;

  // Picks a free hole, starts a mole there and calls itself again 0.2 to 2.0 s later.
  void loadTopo();
  // The press handler of hole `numTopo`.
  void onClickTopo(int numTopo);

  Routine showTopo(int pos);
  Routine openWinLayer(float time);

  // The vertical positions of a mole's rectangle, sunk and fully up: it
  // rises its whole height, from just below the rim.
  static constexpr float kLow = kMoleSunk, kHigh = kMoleUp;

  // Read-only views for tests and tools.
  bool stopped() const { return STOP_GAME; }
  int holes() const { return NUM_TOPOS; }
  // A hole is free when its mole, its fully-out mole and its knocked mole are all off.
  bool holeFree(int pos) const;

 protected:
  void start() override;

 private:
  // One mole's own state: its sequence and the press handler share it, not the hole.
  struct Mole {
    bool hit = false;
  };
  SceneObject* part(int pos, const char* name) const;
  // Tweens a mole's anchored y, cutting it at the rim on every step.
  void slide(SceneObject& topo, float from, float to, int millis, Ease ease);
  void play(const SoundClip& clip);
  // The steps of the difficulty being played (mole_levels.h).
  const MoleLevel& level() const;

  bool STOP_GAME = true;
  int NUM_TOPOS = 9;
  bool levelsChecked_ = false;  // a table that failed its check plays hard
  SoundPlayer* audioSrc = nullptr;
  // The mole that owns each hole now; an older sequence ending there leaves it alone.
  std::vector<std::shared_ptr<Mole>> owner_;
};

}  // namespace wumbly
