// The frame cost of every scene in the app, games included: benchmarks a
// registered scene, so a new game is measured without an edit here.
//
// BM_SceneFrame: the engine's frame alone (input, updates, routines, tweens)
// while a seeded finger taps somewhere on the screen every tenth frame, so a
// game is measured while it is played, not only while it waits.
// BM_SceneFrameDrawn/.../played: the same frame with its drawing, as a window
// on a machine without a GPU draws it: SDL's software renderer redrawing
// what changed into an off-screen target that keeps its pixels.
// BM_SceneFrameDrawn/.../still: that, untouched: what ambient motion costs
// (a pulsing hint, drifting clouds, popping moles).
// BM_BareFrame: the floor, an empty scene drawn the same way.
//
// Should a tap leave the scene, it is loaded again outside the timing.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "app/scene_list.h"
#include "assets/asset_registry.h"
#include "platform/runner/engine_runner.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/ttf_text_rasterizer.h"

namespace wumbly {
namespace {

constexpr int kWidth = 1920, kHeight = 1080;

// Drawn once for every benchmark: the first frames of a scene draw its pictures.
AssetRegistry& sharedAssets() {
  static AssetRegistry& r = []() -> AssetRegistry& {
    static AssetRegistry made(WUMBLY_RESOURCE_DIR, nullptr, nullptr);
    registerGameAssets(made);
    return made;
  }();
  return r;
}

class SharedResources : public Resources {
 public:
  PictureRef picture(const std::string& path) override { return sharedAssets().picture(path); }
  SoundClip clip(const std::string& path) override { return sharedAssets().clip(path); }
  SceneObject* loadTemplate(Engine& e, const std::string& path) override {
    return sharedAssets().loadTemplate(e, path);
  }
};

void runFrames(benchmark::State& state, const std::string& scene, bool drawn, bool played) {
  EngineRunner rt({kWidth, kHeight, 1});
  rt.engine().log().setSink([](const std::string&) {});
  rt.engine().setResources(std::make_unique<SharedResources>());
  registerScenes(rt.engine().scenes());
  rt.engine().scenes().add("Bare", [](Engine& e) { e.create("Nothing"); });
  static TtfTextRasterizer text;
  std::unique_ptr<SdlBackend> backend;
  if (drawn) {
    std::string why;
    backend = SdlBackend::create({true, kWidth, kHeight, "bench"}, &why);
    if (!backend) {
      state.SkipWithError(why.c_str());
      return;
    }
    backend->setTextRasterizer(&text);
    backend->attach(rt.engine());
  }
  auto settle = [&](double seconds) {
    for (double t = 0; t < seconds; t += EngineRunner::kStep) {
      rt.step();
      if (backend) backend->drawIfChanged(rt.engine());
    }
  };
  rt.start(scene);
  settle(1.0);  // first frames: pictures drawn, the scene settled
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(0, kWidth), y(0, kHeight);
  long frame = 0, shown = 0;
  Vec2 finger;
  for (auto _ : state) {
    if (played && ++frame % 10 == 0) rt.down(0, finger = {x(rng), y(rng)});
    if (played && frame % 10 == 2) rt.up(0, finger);
    rt.step();
    if (backend && backend->drawIfChanged(rt.engine())) ++shown;
    if (rt.engine().scenes().activeName() != scene) {
      state.PauseTiming();
      rt.engine().scenes().load(scene);
      settle(0.5);
      state.ResumeTiming();
    }
  }
  if (backend) state.counters["shown"] = benchmark::Counter(double(shown) / double(state.iterations()));
}

void BM_SceneFrame(benchmark::State& state, std::string scene) {
  runFrames(state, scene, false, true);
}
void BM_SceneFrameDrawn(benchmark::State& state, std::string scene, bool played) {
  runFrames(state, scene, true, played);
}
void BM_BareFrame(benchmark::State& state) {
  runFrames(state, "Bare", true, false);
}
BENCHMARK(BM_BareFrame)->Unit(benchmark::kMicrosecond);

const bool registered = [] {
  EngineRunner probe;
  registerScenes(probe.engine().scenes());
  for (int i = 0; i < probe.engine().scenes().count(); ++i) {
    const std::string name = probe.engine().scenes().nameAt(i);
    benchmark::RegisterBenchmark(("BM_SceneFrame/" + name).c_str(), BM_SceneFrame, name)
        ->Unit(benchmark::kMicrosecond);
    for (bool played : {false, true})
      benchmark::RegisterBenchmark(("BM_SceneFrameDrawn/" + name + (played ? "/played" : "/still")).c_str(),
                                   BM_SceneFrameDrawn, name, played)
          ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
}  // namespace wumbly

BENCHMARK_MAIN();
