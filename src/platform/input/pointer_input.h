#pragma once
// Desktop pointers as fingers: the mouse is finger 0 while a button is held,
// each touch-screen finger gets its own id from 1 up. Window coordinates come
// in; the engine's touch tracker gets canvas pixels with the origin at the
// lower-left corner, so the phases (began, moved, stationary, ended) and the
// per-frame movement come from the same tracker the headless runs use.
#include <cstdint>
#include <map>

#include "platform/core/math.h"
#include "platform/render/canvas_viewport.h"

namespace wumbly {

class Engine;

class PointerInput {
 public:
  explicit PointerInput(Engine& engine) : engine_(engine) {}

  // Where the canvas is in the window, and how many drawable pixels one
  // window unit holds (more than 1 on high-density screens).
  void setViewport(CanvasViewport viewport, float pixelsPerWindowUnit = 1);
  const CanvasViewport& viewport() const { return viewport_; }

  // Mouse, in window units. A press outside the canvas (on a bar) is ignored.
  void mouseDown(Vec2 window);
  void mouseMove(Vec2 window);
  void mouseUp(Vec2 window);
  // Touch-screen fingers, `normalized` in 0..1 of the window.
  void fingerDown(std::int64_t id, Vec2 normalized);
  void fingerMove(std::int64_t id, Vec2 normalized);
  void fingerUp(std::int64_t id, Vec2 normalized);
  // The mouse wheel turned `notches` (away from the user positive) with the pointer at `window`.
  void wheel(float notches, Vec2 window);
  // The window lost focus: every finger still down is canceled.
  void cancelAll();

  // Canvas point (lower-left origin) of a window point.
  Vec2 toCanvas(Vec2 window) const;
  bool insideCanvas(Vec2 window) const;

 private:
  Vec2 fromNormalized(Vec2 n) const;
  int freeFingerId() const;

  Engine& engine_;
  CanvasViewport viewport_;
  float density_ = 1;
  bool mouseDown_ = false;
  std::map<std::int64_t, int> fingers_;  // touch-screen finger -> our finger id
};

}  // namespace wumbly
