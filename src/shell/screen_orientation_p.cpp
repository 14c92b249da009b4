/*
 * Requests portrait from the screen object, identically for each hook that calls it.
 */
#include "shell/screen_orientation_p.h"

#include "platform/ui/screen.h"

namespace wumbly {

void ScreenOrientationP::portrait() {
  screen().setOrientation(Orientation::Portrait);
}

}  // namespace wumbly
