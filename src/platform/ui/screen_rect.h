#pragma once
// Where an object lies on the screen, in the pixels of a screenshot: what
// automation taps and what a dump reports.
#include "platform/core/math.h"

namespace wumbly {

class Engine;
class SceneObject;

// A screen rectangle, top-left origin, y down.
struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;
  Vec2 centre() const { return {x + w / 2, y + h / 2}; }
};

// Where an object's rectangle (or, lacking one, its position) lies on the screen.
ScreenRect screenRect(const Engine& engine, const SceneObject& obj);

}  // namespace wumbly
