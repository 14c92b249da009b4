#pragma once
// A finger dragged as a child drags it: down on the first point, then small
// moves, one frame each, through the others; lifted at the end when `lift`.
// Points are screen pixels from the top-left corner, as a dump gives them.
#include <algorithm>
#include <vector>

#include "platform/runner/engine_runner.h"

namespace wumbly::testing {

// A finger already down at points[0] slides through the others.
inline void slideFinger(EngineRunner& rt, const std::vector<Vec2>& points, float stepPixels = 20,
                        int finger = 0) {
  if (points.empty()) return;
  Vec2 at = points[0];
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec2 to = points[i];
    const int steps = std::max(1, int((to - at).length() / stepPixels));
    for (int k = 1; k <= steps; ++k) {
      rt.move(finger, at + (to - at) * (float(k) / float(steps)));
      rt.step();
    }
    at = to;
  }
}

inline void dragFinger(EngineRunner& rt, const std::vector<Vec2>& points, bool lift = true,
                       float stepPixels = 20, int finger = 0) {
  if (points.empty()) return;
  rt.down(finger, points[0]);
  rt.step();
  slideFinger(rt, points, stepPixels, finger);
  if (lift) {
    rt.up(finger, points.back());
    rt.step();
  }
}

}  // namespace wumbly::testing
