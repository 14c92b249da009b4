#include "app/frame_pacing.h"

#include <algorithm>

namespace wumbly {

FrameWait nextFrameWait(const FrameFacts& f) {
  FrameWait wait;
  // A frame that answered no finger showed motion that runs by itself: the
  // next such one can wait longer, in one wait that a finger cuts short
  // (its answer is drawn at once).
  if (f.mayIdle && f.shown && !f.sawInput && f.ambientInterval > f.presentInterval) {
    wait.orEvent = std::max(0.0, f.ambientInterval - f.spent);
    return wait;
  }
  // Never faster than the display (or 60 a second). A present that waited
  // for the display's refresh has paced the frame already, and so has a
  // display that calls each frame itself: a sleep for the rest of the
  // interval would miss the refresh it ends in and wait for the next.
  const bool vsyncWaited = f.shown && f.vsync && f.spent > f.presentInterval / 2;
  if (!vsyncWaited && !f.displayPaced && f.spent < f.presentInterval)
    wait.sleep = f.presentInterval - f.spent;
  // Nothing drawn changed: sleep until something moves by itself.
  if (f.mayIdle && !f.shown)
    wait.orEvent = std::max(0.0, std::min({f.untilBusy, kIdleWakeSeconds, f.untilScript}));
  return wait;
}

}  // namespace wumbly
