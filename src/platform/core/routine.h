#pragma once
// Timed sequences as C++20 coroutines:
//
//   Routine Game::openWinLayer(float delay) {
//     co_await wait(delay);
//     WinLayer->setActive(true);
//   }
//   startRoutine("openWinLayer", openWinLayer(1.0f));
//
// A routine runs at once up to its first co_await, then resumes on the frame
// loop when its wait has ended. It belongs to a component and stops when the
// component's object is deactivated or destroyed.
#include <coroutine>
#include <exception>
#include <utility>

namespace wumbly {

enum class WaitKind { None, Scaled, Realtime, NextFrame, EndOfFrame };

struct WaitRequest {
  WaitKind kind = WaitKind::None;
  double seconds = 0;
};

class Routine {
 public:
  struct promise_type {
    WaitRequest request;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle release() { return std::exchange(h_, {}); }

 private:
  Handle h_;
};

struct WaitAwaiter {
  WaitRequest request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().request = request; }
  void await_resume() const noexcept {}
};

// Scaled seconds: does not advance while the time scale is 0.
inline WaitAwaiter wait(double seconds) {
  return {{WaitKind::Scaled, seconds}};
}
// Real seconds: goes on whatever the time scale.
inline WaitAwaiter waitRealtime(double seconds) {
  return {{WaitKind::Realtime, seconds}};
}
inline WaitAwaiter nextFrame() {
  return {{WaitKind::NextFrame, 0}};
}
// After this frame's tweens, before destruction and scene loads.
inline WaitAwaiter endOfFrame() {
  return {{WaitKind::EndOfFrame, 0}};
}

}  // namespace wumbly
