#pragma once
// What a child sees of a running scene, as pixels: the headless SDL backend
// (the same drawing a window shows) attached to a test's engine, and the few
// questions the feedback tests ask of a frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/render/picture.h"
#include "platform/runner/engine_runner.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/ui/screen.h"

namespace wumbly::testing {

class FrameShot {
 public:
  // Attach before the first scene loads.
  explicit FrameShot(Engine& engine) : engine_(engine) {
    std::string why;
    backend_ = SdlBackend::create({true, engine.screen().width(), engine.screen().height(), "test"}, &why);
    EXPECT_TRUE(backend_) << why;
    if (backend_) backend_->attach(engine);
  }

  const Picture& take() {
    if (backend_) backend_->draw(engine_, &shot_);
    return shot_;
  }

  // Share of the pixels inside `r` (screen pixels, top-left origin) of the
  // last shot for which `is(r, g, b)` holds.
  double share(ScreenRect r, const std::function<bool(int, int, int)>& is) const {
    int hit = 0, all = 0;
    for (int y = int(r.y); y < int(r.y + r.h); ++y)
      for (int x = int(r.x); x < int(r.x + r.w); ++x) {
        if (x < 0 || y < 0 || x >= shot_.width || y >= shot_.height) continue;
        const std::uint8_t* p = shot_.pixel(x, y);
        ++all;
        hit += is(p[0], p[1], p[2]);
      }
    return all ? double(hit) / all : 0;
  }
  // Pixels inside `r` where two shots of the same size differ.
  static int differing(const Picture& a, const Picture& b, ScreenRect r) {
    int n = 0;
    for (int y = std::max(0, int(r.y)); y < std::min(a.height, int(r.y + r.h)); ++y)
      for (int x = std::max(0, int(r.x)); x < std::min(a.width, int(r.x + r.w)); ++x)
        n += !std::equal(a.pixel(x, y), a.pixel(x, y) + 4, b.pixel(x, y));
    return n;
  }
  // Mean brightness (0..255) of the last shot inside `r`.
  double brightness(ScreenRect r) const {
    double sum = 0;
    int all = 0;
    for (int y = int(r.y); y < int(r.y + r.h); ++y)
      for (int x = int(r.x); x < int(r.x + r.w); ++x) {
        if (x < 0 || y < 0 || x >= shot_.width || y >= shot_.height) continue;
        const std::uint8_t* p = shot_.pixel(x, y);
        sum += 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2];
        ++all;
      }
    return all ? sum / all : 0;
  }

 private:
  Engine& engine_;
  std::unique_ptr<SdlBackend> backend_;
  Picture shot_;
};

}  // namespace wumbly::testing
