/*
 * Waking resets the multiplier and pause, overriding values set earlier.
 */
#include "games/cloud/scrolling_layer.h"

namespace wumbly {

void ScrollingLayer::awake() {
  speedMultiplier = 1;
  paused = false;
}

}  // namespace wumbly
