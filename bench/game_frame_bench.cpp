// The games' frame logic: one benchmark per registered game scene, each a
// frame of the scene as a child plays it (a press every half second on the
// next touch target in turn, so wobbles, reveals and prompts run too). The
// figure is the engine's frame without drawing; it should stay well under
// 0.5 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/scene_list.h"
#include "assets/asset_registry.h"
#include "platform/headless_runtime.h"
#include "platform/scene_object.h"
#include "platform/ui.h"

namespace wumbly {
namespace {

AssetRegistry& sharedAssets() {
  static AssetRegistry registry(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources",
                                nullptr, nullptr);
  static const bool filled = (registerGameAssets(registry), true);
  (void)filled;
  return registry;
}

class Borrowed : public Resources {
 public:
  PictureRef picture(const std::string& p) override { return sharedAssets().picture(p); }
  SoundClip clip(const std::string& p) override { return sharedAssets().clip(p); }
  SceneObject* loadTemplate(Engine& e, const std::string& p) override {
    return sharedAssets().loadTemplate(e, p);
  }
};

// Every active button of the scene but the way out, in hierarchy order.
std::vector<SceneObject*> buttons(Engine& e) {
  std::vector<SceneObject*> out;
  for (SceneObject* o : hierarchyOrder(e))
    if (o->activeInHierarchy() && o->get<Button>() && o->name() != "btnBack") out.push_back(o);
  return out;
}

void BM_GameFrame(benchmark::State& state, const std::string& scene, const GameModule* game) {
  HeadlessRuntime rt;
  Engine& e = rt.engine();
  e.log().setSink([](const std::string&) {});
  e.setResources(std::make_unique<Borrowed>());
  for (const GameSceneEntry& s : game->scenes) e.scenes().add(s.scene, s.build);
  e.scenes().add("MainMenu", [](Engine& en) { en.create("Menu"); });
  rt.start(scene);
  rt.advance(0.5);
  long frame = 0;
  std::size_t next = 0;
  Vec2 at{0, 0};
  for (auto _ : state) {
    if (++frame % 30 == 0) {
      state.PauseTiming();
      // A round played to its end and left for the menu starts again.
      if (e.scenes().activeName() != scene) {
        e.scenes().load(scene);
        rt.step();
      }
      // A press is a touch down now and up in the next frame, both timed.
      const auto targets = buttons(e);
      if (!targets.empty()) {
        at = screenRect(e, *targets[next++ % targets.size()]).centre();
        rt.down(0, at);
      }
      state.ResumeTiming();
    } else if (frame % 30 == 1) {
      rt.up(0, at);
    }
    rt.step();
  }
}

const bool registered = [] {
  for (const GameModule& g : gameModules())
    for (const GameSceneEntry& s : g.scenes)
      benchmark::RegisterBenchmark(("BM_GameFrame/" + s.scene).c_str(), BM_GameFrame, s.scene, &g)
          ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
}  // namespace wumbly

BENCHMARK_MAIN();
