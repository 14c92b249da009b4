// Frame-loop cost: a busy scene's frame, and building then loading a scene.
#include <benchmark/benchmark.h>

#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/runner/engine_runner.h"
#include "platform/ui/ui.h"

namespace wumbly {
namespace {

class Spinner : public ComponentOf<Spinner> {
 protected:
  // The rotation changes on every frame, so no timed frame is a still one.
  void update() override { object().setLocalRotation(object().localRotation() + 1); }
};

void buildBusyScene(Engine& e, int objects) {
  SceneObject& canvas = e.create("Canvas");
  canvas.add<Canvas>();
  for (int i = 0; i < objects; ++i) {
    SceneObject& o = e.create("Item", &canvas);
    o.rect().sizeDelta = {40, 40};
    // Forty to a row, with rows only 8 apart, so the 40-high items overlap. Of 5000, the last is
    // at column 39, row 124: 1755, 992.
    o.rect().anchoredPosition = {float(i % 40) * 45, float(i / 40) * 8};
    o.add<Image>();
    o.add<Spinner>();
  }
}

void BM_FrameWith5000Objects(benchmark::State& state) {
  EngineRunner rt;
  rt.engine().scenes().add("Busy", [](Engine& e) { buildBusyScene(e, 5000); });
  rt.start("Busy");
  // Stepped once outside the loop, so start-up work is not counted as a frame.
  rt.step();
  for (auto _ : state) rt.step();
}
BENCHMARK(BM_FrameWith5000Objects)->Unit(benchmark::kMillisecond);

void BM_LoadSceneOf1000Objects(benchmark::State& state) {
  EngineRunner rt;
  rt.engine().scenes().add("A", [](Engine& e) { buildBusyScene(e, 1000); });
  rt.engine().scenes().add("B", [](Engine& e) { buildBusyScene(e, 1000); });
  rt.start("A");
  bool toB = true;
  for (auto _ : state) {
    // A runs first, so the first pass loads B and they alternate from there: each pass swaps one
    // 1000-item scene for an equal one, and the step after the load is timed with it.
    rt.engine().scenes().load(toB ? "B" : "A");
    toB = !toB;
    rt.step();
  }
}
BENCHMARK(BM_LoadSceneOf1000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wumbly

BENCHMARK_MAIN();
