// The frame logic of every scene in the app, games included: one benchmark a
// registered scene, so a new game is measured without an edit here. Each
// frame runs the engine (input, updates, routines, tweens; no drawing) while
// a seeded finger taps somewhere on the screen every tenth frame, so a game
// is measured while it is played, not only while it waits. Should a tap
// leave the scene, it is loaded again outside the timing.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "app/scene_list.h"
#include "assets/asset_registry.h"
#include "platform/headless/headless_runtime.h"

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

void BM_SceneFrame(benchmark::State& state, std::string scene) {
  HeadlessRuntime rt({kWidth, kHeight, 1});
  rt.engine().log().setSink([](const std::string&) {});
  rt.engine().setResources(std::make_unique<SharedResources>());
  registerScenes(rt.engine().scenes());
  rt.start(scene);
  rt.advance(1.0);  // first frames: pictures drawn, the scene settled
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(0, kWidth), y(0, kHeight);
  long frame = 0;
  for (auto _ : state) {
    if (++frame % 10 == 0) rt.down(0, {x(rng), y(rng)});
    if (frame % 10 == 2) rt.up(0, {x(rng), y(rng)});
    rt.step();
    if (rt.engine().scenes().activeName() != scene) {
      state.PauseTiming();
      rt.engine().scenes().load(scene);
      rt.advance(0.5);
      state.ResumeTiming();
    }
  }
}

const bool registered = [] {
  HeadlessRuntime probe;
  registerScenes(probe.engine().scenes());
  for (int i = 0; i < probe.engine().scenes().count(); ++i) {
    const std::string name = probe.engine().scenes().nameAt(i);
    benchmark::RegisterBenchmark(("BM_SceneFrame/" + name).c_str(), BM_SceneFrame, name)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
}  // namespace wumbly

BENCHMARK_MAIN();
