/*
 * Translates mouse and finger events from window coordinates into canvas pixels and feeds them to
 * the engine's touch tracker. The mouse acts as finger 0, and incoming finger ids are mapped to
 * small numbers from 1 up, so the two never collide. mouseDown_ and the finger map remember which
 * presses were passed on; a move or release without one reaches no touch.
 */
#include "platform/input/pointer_input.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/ui/screen.h"

namespace wumbly {

void PointerInput::setViewport(CanvasViewport viewport, float pixelsPerWindowUnit) {
  viewport_ = viewport;
  density_ = pixelsPerWindowUnit > 0 ? pixelsPerWindowUnit : 1;
}

Vec2 PointerInput::toCanvas(Vec2 window) const {
  const Screen& s = engine_.screen();
  // With density 2 and a viewport starting at 50, window x 100 becomes 150, before the ratio is
  // applied.
  const float px = window.x * density_ - float(viewport_.x);
  const float py = window.y * density_ - float(viewport_.y);
  // The viewport normally is the screen size; the ratio covers the frame in
  // which a resize has reached one but not yet the other.
  const float sx = viewport_.w > 0 ? float(s.width()) / float(viewport_.w) : 1.f;
  const float sy = viewport_.h > 0 ? float(s.height()) / float(viewport_.h) : 1.f;
  return {px * sx, float(s.height()) - py * sy};
}

bool PointerInput::insideCanvas(Vec2 window) const {
  const float px = window.x * density_, py = window.y * density_;
  // Left and top edges count as inside, right and bottom edges as outside.
  return px >= float(viewport_.x) && py >= float(viewport_.y) && px < float(viewport_.x + viewport_.w) &&
         py < float(viewport_.y + viewport_.h);
}

void PointerInput::mouseDown(Vec2 window) {
  engine_.input().setMousePosition(toCanvas(window));
  if (mouseDown_ || !insideCanvas(window)) return;
  mouseDown_ = true;
  engine_.touches().down(0, toCanvas(window));
}

void PointerInput::mouseMove(Vec2 window) {
  const Vec2 p = toCanvas(window);
  engine_.input().setMousePosition(p);
  // A drag may leave the canvas; the finger follows it, as on a phone whose
  // finger slides off the edge.
  if (mouseDown_) engine_.touches().move(0, p);
}

void PointerInput::mouseUp(Vec2 window) {
  const Vec2 p = toCanvas(window);
  engine_.input().setMousePosition(p);
  // The release is passed on wherever it happens, but only if its press began on the canvas.
  if (!mouseDown_) return;
  mouseDown_ = false;
  engine_.touches().up(0, p);
}

void PointerInput::wheel(float notches, Vec2 window) {
  engine_.input().setMousePosition(toCanvas(window));
  if (insideCanvas(window)) engine_.input().addMouseScroll(notches);
}

Vec2 PointerInput::fromNormalized(Vec2 n) const {
  // Normalized touch positions are fractions of the whole window.
  const float ww = float(viewport_.w + 2 * viewport_.x) / density_;
  const float wh = float(viewport_.h + 2 * viewport_.y) / density_;
  return toCanvas({n.x * ww, n.y * wh});
}

int PointerInput::freeFingerId() const {
  // Takes the lowest number not in use: with 1 and 3 held, the next finger gets 2.
  for (int id = 1;; ++id) {
    bool taken = false;
    for (auto& [sdlId, ours] : fingers_) taken = taken || ours == id;
    if (!taken) return id;
  }
}

void PointerInput::fingerDown(std::int64_t id, Vec2 normalized) {
  if (fingers_.count(id)) return;
  const int ours = freeFingerId();
  fingers_[id] = ours;
  engine_.touches().down(ours, fromNormalized(normalized));
}

void PointerInput::fingerMove(std::int64_t id, Vec2 normalized) {
  auto it = fingers_.find(id);
  if (it != fingers_.end()) engine_.touches().move(it->second, fromNormalized(normalized));
}

void PointerInput::fingerUp(std::int64_t id, Vec2 normalized) {
  auto it = fingers_.find(id);
  if (it == fingers_.end()) return;
  engine_.touches().up(it->second, fromNormalized(normalized));
  fingers_.erase(it);
}

void PointerInput::cancelAll() {
  if (mouseDown_) engine_.touches().cancel(0);
  mouseDown_ = false;
  for (auto& [sdlId, ours] : fingers_) engine_.touches().cancel(ours);
  // With the ids forgotten, later moves and releases of the cancelled fingers do nothing.
  fingers_.clear();
}

}  // namespace wumbly
