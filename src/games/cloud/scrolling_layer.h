#pragma once
// A scrolling layer's settings: speed, a multiplier and a pause switch. The
// cloud game's sky does not scroll through it (Game10_Cloud moves its two
// backgrounds itself each physics step); it keeps the settings for a scene
// that carries one, and its frame step moves nothing.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wumbly {

class Image;

class ScrollingLayer : public ComponentOf<ScrollingLayer> {
 public:
  Image* mainRenderer = nullptr;
  float startingSpeed = 0;
  float speedMultiplier = 1;
  bool paused = false;
  Vec2 offset{};

  void SetPauseState(bool state) { paused = state; }
  void UpdateSpeedMultiplier(float n) { speedMultiplier = n; }

 protected:
  void awake() override;
};

}  // namespace wumbly
