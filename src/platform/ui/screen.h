#pragma once
// The screen the games see: the canvas size in pixels, the orientation they
// asked for and whether the device may sleep.
#include <functional>

namespace wumbly {

enum class Orientation { LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown };

class Screen {
 public:
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;

  int width() const { return width_; }
  int height() const { return height_; }
  void setSize(int w, int h) {
    width_ = w;
    height_ = h;
  }
  Orientation orientation() const { return orientation_; }
  // Portrait requests give a portrait canvas: width and height swap when the
  // current shape does not match.
  void setOrientation(Orientation o) {
    orientation_ = o;
    const bool wantPortrait = o == Orientation::Portrait || o == Orientation::PortraitUpsideDown;
    if (wantPortrait != (height_ > width_) && width_ != height_) setSize(height_, width_);
    if (onOrientation_) onOrientation_(o);
  }
  int sleepTimeout() const { return sleepTimeout_; }
  void setSleepTimeout(int t) {
    sleepTimeout_ = t;
    if (onSleep_) onSleep_(t);
  }
  // Backends listen to keep the window and the screen saver in step.
  void onOrientationChange(std::function<void(Orientation)> f) { onOrientation_ = std::move(f); }
  void onSleepTimeoutChange(std::function<void(int)> f) { onSleep_ = std::move(f); }

 private:
  int width_ = 1920, height_ = 1080;
  Orientation orientation_ = Orientation::LandscapeLeft;
  int sleepTimeout_ = kSystemSetting;
  std::function<void(Orientation)> onOrientation_;
  std::function<void(int)> onSleep_;
};

}  // namespace wumbly
