// Frame logic of every game scene the app registers: one fixed step of the
// engine (input, updates, timed sequences, tweens, clean-up), without drawing,
// after a few seconds of play so the game is in full swing (moles up, cups
// being shown and mixed), over 50 s of play. Each game's frame should stay well under 0.5 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/scene_list.h"
#include "assets/asset_registry.h"
#include "platform/headless_runtime.h"

namespace wumbly {
namespace {

// The assets are drawn once for every benchmark, as the app keeps them.
AssetRegistry& assets() {
  static AssetRegistry& r = []() -> AssetRegistry& {
    const auto dir = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources";
    static AssetRegistry made(dir, nullptr, nullptr);
    registerGameAssets(made);
    return made;
  }();
  return r;
}

class SharedRegistry : public Resources {
 public:
  PictureRef picture(const std::string& path) override { return assets().picture(path); }
  SoundClip clip(const std::string& path) override { return assets().clip(path); }
  SceneObject* loadTemplate(Engine& engine, const std::string& path) override {
    return assets().loadTemplate(engine, path);
  }
};

void BM_GameFrame(benchmark::State& state, const GameSceneEntry& scene) {
  HeadlessRuntime rt;
  Engine& e = rt.engine();
  e.log().setSink([](const std::string&) {});
  e.setResources(std::make_unique<SharedRegistry>());
  e.scenes().add("MainMenu", [](Engine& en) { en.create("Menu"); });
  e.scenes().add(scene.scene, scene.build);
  rt.start(scene.scene);
  rt.advance(6);
  for (auto _ : state) rt.step();
}

const bool registered = [] {
  for (const GameModule& game : gameModules())
    for (const GameSceneEntry& s : game.scenes)
      benchmark::RegisterBenchmark(("BM_GameFrame/" + s.scene).c_str(), BM_GameFrame, s)
          ->Unit(benchmark::kMicrosecond)
          ->Iterations(3000);  // 50 s of play, so the measure is of a game in progress
  return true;
}();

}  // namespace
}  // namespace wumbly

BENCHMARK_MAIN();
