#pragma once
// Keeps a target at least the kit's minimum size on screen (target_size.h):
// where the screen's shape shrinks the layout (a phone held upright fits the
// 1920-unit-wide layout into its narrow side), the target is scaled up about
// its pivot, never down. Its parent's layout must leave it the room.
#include "platform/core/component.h"

namespace wumbly::kit {

// Screen pixels per unit of `o`'s own rectangle (its canvas's scale and its
// parents' scales, not its own); 0 outside a canvas.
float pixelsPerUnit(const SceneObject& o);
// How much a target `units` across must grow to reach the kit's minimum
// size on this screen (1: it is big enough).
float growthToMinimum(const SceneObject& o, float units);

class MinTargetSize : public ComponentOf<MinTargetSize> {
 public:
  // The target's on-screen size is this share of its rectangle (a picture
  // drawn inside a larger button).
  float share = 1;

  void fit();

 protected:
  void start() override { fit(); }
  void update() override { fit(); }
};

}  // namespace wumbly::kit
