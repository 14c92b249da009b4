#pragma once
// The smallest a target a child presses may be on screen, in pixels: a share
// of the screen's short side, so it means the same finger on a phone, a
// tablet and a monitor. 8% is about 5.5 mm across a phone's short side and
// half the 1920 x 1080 layout's back button (150 units, 14%); anything a
// small finger must hit lands at least here.
#include <algorithm>

namespace wumbly::kit {

constexpr float kMinTargetShare = 0.08f;

inline float minTargetPixels(int screenWidth, int screenHeight) {
  return kMinTargetShare * float(std::min(screenWidth, screenHeight));
}

}  // namespace wumbly::kit
