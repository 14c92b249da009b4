#pragma once
// The pictures of connect-the-dots, one per level: each picture's outline as
// the dots a child joins, in order, and how its full-colour picture is drawn
// inside that same outline, so the finished line draws the picture.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace wumbly {

class CanvasPainter;

struct DotsLevel {
  std::string name;  // "house": pictures "dots/house" and "dots/house_muted"
  // The outline in the order the dots are joined; fractions of the picture,
  // x to the right and y up. The last dot joins back to the first.
  std::vector<Vec2> dots;
  // Paints the full-colour picture into a square of `size` pixels.
  std::function<void(CanvasPainter&, float size)> draw;
};

// Level n is element n - 1.
const std::vector<DotsLevel>& dotsLevels();

}  // namespace wumbly
