#pragma once
// One clock per engine. Scaled time stops while timeScale is 0; real time goes on.

namespace wumbly {

struct Clock {
  double time = 0;               // scaled seconds since the engine started
  double unscaledTime = 0;       // real seconds since the engine started
  double deltaTime = 0;          // scaled step of this frame
  double unscaledDeltaTime = 0;  // real step of this frame
  double timeScale = 1;
  double fixedDeltaTime = 0.02;  // physics step
  double fixedTime = 0;          // scaled time of the last fixed step
  // A frame never covers more than this much real time, so a stall (a
  // debugger, a slow disk) does not make the game jump ahead.
  double maximumDeltaTime = 1.0 / 3.0;
  long frameCount = 0;
};

}  // namespace wumbly
