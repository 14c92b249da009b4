// The frame cost of every game scene in the scene list, with a finger
// sliding across the screen so the touch handlers run too. Pictures are drawn
// before timing starts; what is timed is the frame logic, not drawing.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/scene_list.h"
#include "assets/asset_registry.h"
#include "platform/headless_runtime.h"

namespace wumbly {
namespace {

class BenchAssets : public Resources {
 public:
  BenchAssets() { registerGameAssets(registry_); }
  PictureRef picture(const std::string& path) override { return registry_.picture(path); }
  SoundClip clip(const std::string& path) override { return registry_.clip(path); }
  SceneObject* loadTemplate(Engine& engine, const std::string& path) override {
    return registry_.loadTemplate(engine, path);
  }

 private:
  AssetRegistry registry_{"", nullptr, nullptr};
};

void frameOf(benchmark::State& state, const GameSceneEntry& scene) {
  HeadlessRuntime rt({1920, 1080, 1});
  rt.engine().log().setSink([](const std::string&) {});
  rt.engine().setResources(std::make_unique<BenchAssets>());
  rt.engine().scenes().add(scene.scene, scene.build);
  rt.engine().scenes().add("MainMenu", [](Engine& e) { e.create("Menu"); });
  rt.start(scene.scene);
  rt.advance(0.5);
  int frame = 0;
  for (auto _ : state) {
    const float x = float(200 + (frame * 13) % 1500);
    if (frame % 60 == 0)
      rt.down(1, {x, 700});
    else if (frame % 60 == 59)
      rt.up(1, {x, 700});
    else
      rt.move(1, {x, 700});
    rt.step();
    ++frame;
  }
}

const bool registered = [] {
  for (const GameModule& g : gameModules())
    for (const GameSceneEntry& s : g.scenes)
      benchmark::RegisterBenchmark(("BM_GameFrame/" + s.scene).c_str(), frameOf, s)
          ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
}  // namespace wumbly

BENCHMARK_MAIN();
