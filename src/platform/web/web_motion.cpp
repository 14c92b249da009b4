#include "platform/web/web_motion.h"

#include <emscripten.h>
#include <emscripten/html5.h>

namespace wumbly {

namespace {
constexpr double kGravity = 9.80665;

// clang-format off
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

struct WebMotionEvents {
  static EM_BOOL onMotion(int, const EmscriptenDeviceMotionEvent* e, void* self) {
    auto* m = static_cast<WebMotion*>(self);
    if (!(e->supportedFields & EMSCRIPTEN_DEVICE_MOTION_EVENT_SUPPORTS_ACCELERATION_INCLUDING_GRAVITY))
      return 0;
    m->acceleration_ =
        WebMotion::toAppAxes(e->accelerationIncludingGravityX, e->accelerationIncludingGravityY,
                             e->accelerationIncludingGravityZ, wumbly_screen_angle());
    m->reading_ = true;
    return 0;
  }
};

bool WebMotion::start() {
  return emscripten_set_devicemotion_callback(this, EM_TRUE, &WebMotionEvents::onMotion) ==
         EMSCRIPTEN_RESULT_SUCCESS;
}

}  // namespace wumbly
