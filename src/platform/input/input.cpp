/*
 * Collects raw finger events and turns them into touches when frame() is called. Events only
 * change flags, positions and the path; frame() derives the phase from them and drops a finger
 * once its end has been reported.
 */
#include "platform/input/input.h"

#include <algorithm>

namespace wumbly {

// Ended fingers wait in the list for frame() and may share an id with a newer press, so they must
// be passed over.
TouchTracker::Finger* TouchTracker::findLive(int id) {
  for (auto& f : fingers_)
    if (f.id == id && !f.released && !f.canceled) return &f;
  return nullptr;
}

void TouchTracker::down(int finger, Vec2 pos) {
  if (auto* f = findLive(finger)) {  // a lost "up": treat as a new touch
    f->canceled = true;
  }
  fingers_.push_back(Finger{finger, pos, pos, {pos}});
}

void TouchTracker::move(int finger, Vec2 pos) {
  if (auto* f = findLive(finger)) {
    if (!(f->pos == pos)) {
      f->moved = true;
      f->path.push_back(pos);
    }
    f->pos = pos;
  }
}

void TouchTracker::up(int finger, Vec2 pos) {
  if (auto* f = findLive(finger)) {
    // Comes before the flag is set, since move() looks for a live finger and would ignore a
    // released one.
    move(finger, pos);
    f->released = true;
  }
}

void TouchTracker::cancel(int finger) {
  if (auto* f = findLive(finger)) f->canceled = true;
}

std::vector<Touch> TouchTracker::frame() {
  std::vector<Touch> out;
  std::vector<Finger> keep;
  for (auto& f : fingers_) {
    Touch t;
    t.fingerId = f.id;
    t.position = f.pos;
    t.deltaPosition = f.pos - f.reported;
    t.samples = std::move(f.path);
    f.path.clear();
    if (!f.reportedBegan) {
      t.phase = TouchPhase::Began;
      t.deltaPosition = {};
      f.reportedBegan = true;
      f.moved = false;
      f.reported = f.pos;
      out.push_back(t);
      // Even when it was lifted before anyone saw it, it ends only in the next frame.
      keep.push_back(f);
      continue;
    }
    // Ending outranks moving: a finger that moved and lifted reports Ended, with the movement
    // still in deltaPosition and samples.
    if (f.canceled) {
      t.phase = TouchPhase::Canceled;
    } else if (f.released) {
      t.phase = TouchPhase::Ended;
    } else if (f.moved) {
      t.phase = TouchPhase::Moved;
    } else {
      t.phase = TouchPhase::Stationary;
    }
    out.push_back(t);
    f.reported = f.pos;
    f.moved = false;
    if (!f.released && !f.canceled) keep.push_back(f);
  }
  fingers_ = std::move(keep);
  return out;
}

}  // namespace wumbly
