#include "platform/web/web_motion.h"

#include <emscripten.h>

namespace wumbly {

namespace {
constexpr double kGravity = 9.80665;

// clang-format off
EM_JS(int, wumbly_motion_available, (), { return typeof DeviceMotionEvent !== "undefined" ? 1 : 0; });
// Fills out[0..2] with the page's latest reading (page.js keeps it); 0 when none came.
EM_JS(int, wumbly_motion_read, (double* out), {
  const g = Module.lastMotion;
  if (!g) return 0;
  HEAPF64[out >> 3] = g.x;
  HEAPF64[(out >> 3) + 1] = g.y;
  HEAPF64[(out >> 3) + 2] = g.z;
  return 1;
});
EM_JS(int, wumbly_screen_angle, (), {
  if (screen.orientation && typeof screen.orientation.angle === "number") return screen.orientation.angle;
  return typeof window.orientation === "number" ? window.orientation : 0;
});
// clang-format on
}  // namespace

Vec3 WebMotion::toAppAxes(double x, double y, double z, int screenAngle) {
  // The device's reading is the push that holds it up, the opposite of the
  // pull the app's axes show; then the screen's turn is undone.
  const double dx = -x / kGravity, dy = -y / kGravity, dz = -z / kGravity;
  switch (((screenAngle % 360) + 360) % 360) {
    case 90:
      return {float(-dy), float(dx), float(dz)};
    case 180:
      return {float(-dx), float(-dy), float(dz)};
    case 270:
      return {float(dy), float(-dx), float(dz)};
    default:
      return {float(dx), float(dy), float(dz)};
  }
}

bool WebMotion::start() {
  return wumbly_motion_available() != 0;
}

void WebMotion::poll() {
  double g[3] = {0, 0, 0};
  // The page keeps the latest reading; a browser without the sensor has none.
  if (!wumbly_motion_read(g)) return;
  acceleration_ = toAppAxes(g[0], g[1], g[2], wumbly_screen_angle());
  reading_ = true;
}

}  // namespace wumbly
