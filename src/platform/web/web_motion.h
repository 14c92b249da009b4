#pragma once
// The device's motion in a browser: the acceleration with gravity included,
// as the page's "devicemotion" events give it, turned into the app's axes
// (x to the screen's right, y to its top, in units of g, -1 on z when the
// device lies flat face up) by the screen's current orientation.
#include "platform/core/math.h"

namespace wumbly {

class WebMotion {
 public:
  // False where the browser has no motion events.
  bool start();
  // Takes the page's latest reading; call once a frame.
  void poll();
  // True once the first reading came.
  bool hasReading() const { return reading_; }
  Vec3 acceleration() const { return acceleration_; }

  // The app's axes from a reading in the device's own axes (m/s²,
  // gravity included: lying face up reads +9.8 on z) and the screen's
  // angle (0, 90, 180 or 270 degrees, turned counter-clockwise).
  static Vec3 toAppAxes(double x, double y, double z, int screenAngle);

 private:
  Vec3 acceleration_{0, 0, -1};
  bool reading_ = false;
};

}  // namespace wumbly
