// A frame of the paint scene while a finger paints, drawn as a window
// without a GPU draws it (SDL's software renderer redrawing what changed
// into an off-screen target), at 60 moves a second: a small circle traced
// once a second, and a zig-zag across the whole page, at a laptop's
// 1280 x 720, at 4K, and at a phone's 915 x 412 (where the page is shown at
// under half its size). A stroke's frame should cost in proportion to what
// the stroke changed, not to the window.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/scene_list.h"
#include "assets/asset_registry.h"
#include "games/paint/paint_scene.h"
#include "platform/core/scene_manager.h"
#include "platform/runner/engine_runner.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/ttf_text_rasterizer.h"

namespace wumbly {
namespace {

// Where the finger is at move k, as a share of the screen.
Vec2 circle(int k) {
  const float a = float(k) / 60.f * 6.2831853f;
  return {0.5f + 0.03f * std::cos(a), 0.5f + 0.05f * std::sin(a)};
}

Vec2 zigzag(int k) {
  // Across the page and back once a second each way, a row lower every crossing.
  const float t = float(k % 60) / 60.f;
  const int crossing = (k / 60) % 8;
  const float x = crossing % 2 == 0 ? t : 1 - t;
  return {0.25f + 0.5f * x, 0.3f + 0.05f * float(crossing) + 0.05f * t};
}

void BM_PaintStrokeDrawn(benchmark::State& state, bool small, int w, int h) {
  EngineRunner rt({w, h, 1});
  rt.engine().log().setSink([](const std::string&) {});
  auto assets = std::make_unique<AssetRegistry>(WUMBLY_RESOURCE_DIR, nullptr, nullptr);
  registerGameAssets(*assets);
  rt.engine().setResources(std::move(assets));
  for (const GameSceneEntry& s : paintGame().scenes) rt.engine().scenes().add(s.menu.scene, s.build);
  static TtfTextRasterizer text;
  std::string why;
  auto backend = SdlBackend::create({true, w, h, "bench"}, &why);
  if (!backend) {
    state.SkipWithError(why.c_str());
    return;
  }
  backend->setTextRasterizer(&text);
  backend->attach(rt.engine());
  rt.start("Game4_Paint");
  for (int i = 0; i < 30; ++i) {
    rt.step();
    backend->drawIfChanged(rt.engine());
  }
  auto at = [&](int k) {
    const Vec2 f = small ? circle(k) : zigzag(k);
    return Vec2{f.x * float(w), f.y * float(h)};
  };
  int k = 0;
  rt.down(0, at(k));
  for (auto _ : state) {
    rt.move(0, at(++k));
    rt.step();
    backend->drawIfChanged(rt.engine());
    // A long stroke is a long undo step; lift now and then, outside the timing.
    if (k % 480 == 0) {
      state.PauseTiming();
      rt.up(0, at(k));
      rt.step();
      backend->drawIfChanged(rt.engine());
      rt.down(0, at(k));
      state.ResumeTiming();
    }
  }
}

const bool registered = [] {
  struct Size {
    const char* name;
    int w, h;
  };
  for (const Size s : {Size{"1280x720", 1280, 720}, Size{"3840x2160", 3840, 2160}, Size{"915x412", 915, 412}})
    for (bool small : {true, false})
      benchmark::RegisterBenchmark(
          (std::string("BM_PaintStrokeDrawn/") + (small ? "circle/" : "zigzag/") + s.name).c_str(),
          BM_PaintStrokeDrawn, small, s.w, s.h)
          ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
}  // namespace wumbly

BENCHMARK_MAIN();
