#pragma once
// Touches, mouse, tilt and axes as the games read them in a frame.
// Positions are screen pixels with the origin at the lower-left corner, y up.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/math.h"

namespace wumbly {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class DeviceType { Desktop, Handheld };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;  // movement since the previous frame
  TouchPhase phase = TouchPhase::Began;
  // Every position the finger reported since the previous frame, in order,
  // the last one being `position` (the press point first in the frame it
  // began; empty while it stands still). A slow frame thins nothing: a game
  // that draws the finger's path follows these instead of the one position.
  std::vector<Vec2> samples;
};

class Input {
 public:
  int touchCount() const { return int(touches_.size()); }
  const Touch& touch(int i) const { return touches_.at(i); }
  const std::vector<Touch>& touches() const { return touches_; }
  Vec2 mousePosition() const { return mouse_; }
  Vec3 acceleration() const {
    accelerationRead_ = true;
    return acceleration_;
  }
  float axis(const std::string& name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.f : it->second;
  }
  DeviceType deviceType() const { return deviceType_; }
  // Mouse wheel notches turned during the previous frame, away from the user positive.
  float mouseScroll() const { return scroll_; }

  // Backends and the engine runner write these.
  // The engine sets each frame's touches as the frame starts, which also
  // closes the wheel's count for the frame.
  void setTouches(std::vector<Touch> t) {
    touches_ = std::move(t);
    scroll_ = pendingScroll_;
    pendingScroll_ = 0;
  }
  void addMouseScroll(float notches) { pendingScroll_ += notches; }
  void setMousePosition(Vec2 p) { mouse_ = p; }
  void setAcceleration(Vec3 a) { acceleration_ = a; }
  void setAxis(const std::string& name, float v) { axes_[name] = v; }
  void setDeviceType(DeviceType d) { deviceType_ = d; }
  // Whether a scene read the tilt since the last call: where one steers by
  // tilting, a new reading is the child's input like a finger's move.
  bool takeAccelerationRead() { return std::exchange(accelerationRead_, false); }

 private:
  std::vector<Touch> touches_;
  Vec2 mouse_;
  Vec3 acceleration_{0, 0, -1};
  mutable bool accelerationRead_ = false;
  std::map<std::string, float> axes_;
  DeviceType deviceType_ = DeviceType::Desktop;
  float scroll_ = 0, pendingScroll_ = 0;
};

// Turns raw finger events (down, move, up, cancel, in any number between two
// frames) into per-frame touches with phases. A finger that goes down and up
// between two frames is reported as began in one frame and ended in the next,
// so nothing that reads phases misses a quick tap.
class TouchTracker {
 public:
  void down(int finger, Vec2 pos);
  void move(int finger, Vec2 pos);
  void up(int finger, Vec2 pos);
  void cancel(int finger);
  // The touches of the frame that starts now.
  std::vector<Touch> frame();
  bool anyDown() const { return !fingers_.empty(); }

 private:
  struct Finger {
    int id;
    Vec2 pos, reported;
    std::vector<Vec2> path;  // positions since the last frame
    bool reportedBegan = false;
    bool moved = false;
    bool released = false;
    bool canceled = false;
  };
  Finger* findLive(int id);
  std::vector<Finger> fingers_;
};

}  // namespace wumbly
