#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/sdl/sdl_backend_impl.h"

// The window's events: mouse, touch and keys into engine input, the window
// coming and going, and the accelerometer.
namespace wumbly {

namespace {

const char* keyName(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return "Escape";
    case SDLK_F11:
      return "F11";
    case SDLK_LEFT:
      return "Left";
    case SDLK_RIGHT:
      return "Right";
    case SDLK_UP:
      return "Up";
    case SDLK_DOWN:
      return "Down";
    default:
      return nullptr;
  }
}

constexpr float kStandardGravity = 9.80665f;

// A mouse passing over without a button held: it moves nothing in these
// games, so it is no finger to answer at the full rate.
bool isHover(const SDL_Event& ev) {
  return ev.type == SDL_MOUSEMOTION && ev.motion.state == 0;
}

}  // namespace

std::vector<SdlBackend::KeyEvent> SdlBackend::pollEvents() {
  Impl& d = *impl_;
  std::vector<KeyEvent> keys;
  d.input = false;
  if (d.config.headless) return keys;
  if (d.waited) d.handle(*d.waited, keys);
  d.waited.reset();
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) d.handle(ev, keys);
  if (d.accelerometer && d.engine) {
    float a[3] = {0, 0, 0};
    if (SDL_SensorGetData(d.accelerometer, a, 3) == 0)
      // SDL reports the push that holds the device up, in m/s^2; the games
      // expect the pull of gravity in g (lying flat face up: z = -1).
      d.engine->input().setAcceleration(
          {-a[0] / kStandardGravity, -a[1] / kStandardGravity, -a[2] / kStandardGravity});
  }
  return keys;
}

void SdlBackend::waitForEvent(double seconds) {
  Impl& d = *impl_;
  if (d.config.headless || d.waited || seconds <= 0) return;
  // Whole milliseconds, rounded up: waking a hair before a timer is due
  // would cost a frame that does nothing and a second wait.
  // A mouse passing over without a button held moves nothing (see handle):
  // it is taken as it comes and the wait goes on, so a pointer hovering at
  // 60 moves a second neither wakes a still screen nor draws motion that
  // runs by itself faster than its own rate.
  const Uint64 end = SDL_GetTicks64() + Uint64(std::min(std::ceil(seconds * 1000), 60000.0));
  std::vector<KeyEvent> none;
  for (Uint64 now = SDL_GetTicks64(); now < end; now = SDL_GetTicks64()) {
    SDL_Event ev;
    if (SDL_WaitEventTimeout(&ev, int(end - now)) != 1) return;
    if (!isHover(ev)) {
      d.waited = ev;
      return;
    }
    d.handle(ev, none);
  }
}

void SdlBackend::Impl::handle(const SDL_Event& ev, std::vector<KeyEvent>& keys) {
  Impl& d = *this;
  const bool hover = isHover(ev);
  if (((ev.type >= SDL_KEYDOWN && ev.type < SDL_JOYAXISMOTION) && !hover) ||
      (ev.type >= SDL_FINGERDOWN && ev.type <= SDL_FINGERMOTION))
    d.input = true;
  switch (ev.type) {
    case SDL_QUIT:
      d.closed = true;
      break;
    case SDL_WINDOWEVENT:
      switch (ev.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          d.layout();
          d.repaint = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (d.pointers) d.pointers->cancelAll();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          // The system may have thrown the window's pixels away.
          d.repaint = true;
          break;
        default:
          break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      d.repaint = true;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (ev.key.repeat) break;
      if (const char* name = keyName(ev.key.keysym.sym)) keys.push_back({name, ev.type == SDL_KEYDOWN});
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (d.pointers && ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
        d.pointers->mouseDown({float(ev.button.x), float(ev.button.y)});
      break;
    case SDL_MOUSEBUTTONUP:
      if (d.pointers && ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
        d.pointers->mouseUp({float(ev.button.x), float(ev.button.y)});
      break;
    case SDL_MOUSEMOTION:
      if (d.pointers && ev.motion.which != SDL_TOUCH_MOUSEID)
        d.pointers->mouseMove({float(ev.motion.x), float(ev.motion.y)});
      break;
    case SDL_MOUSEWHEEL:
      if (d.pointers) d.pointers->wheel(ev.wheel.preciseY, {float(ev.wheel.mouseX), float(ev.wheel.mouseY)});
      break;
    case SDL_FINGERDOWN:
      if (d.pointers) d.pointers->fingerDown(ev.tfinger.fingerId, {ev.tfinger.x, ev.tfinger.y});
      break;
    case SDL_FINGERMOTION:
      if (d.pointers) d.pointers->fingerMove(ev.tfinger.fingerId, {ev.tfinger.x, ev.tfinger.y});
      break;
    case SDL_FINGERUP:
      if (d.pointers) d.pointers->fingerUp(ev.tfinger.fingerId, {ev.tfinger.x, ev.tfinger.y});
      break;
    default:
      break;
  }
}

bool SdlBackend::closeRequested() const {
  return impl_->closed;
}

}  // namespace wumbly
