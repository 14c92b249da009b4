// The frame logic of every game scene in the build, headless and undrawn:
// each scene is loaded, runs a second to settle, and then its frames are
// timed. A game's frame logic should stay well under half a millisecond.
#include <benchmark/benchmark.h>

#include "app/scene_list.h"
#include "platform/headless_runtime.h"

namespace wumbly {
namespace {

void frameOf(benchmark::State& state, std::string scene) {
  HeadlessRuntime rt({1920, 1080, 5});
  rt.engine().log().setSink([](const std::string&) {});
  registerScenes(rt.engine().scenes());
  rt.start(scene);
  rt.advance(1);
  for (auto _ : state) rt.step();
}

const bool registered = [] {
  for (const GameModule& g : gameModules())
    for (const GameSceneEntry& s : g.scenes)
      benchmark::RegisterBenchmark(("BM_GameFrame/" + s.scene).c_str(), frameOf, s.scene)
          ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
}  // namespace wumbly

BENCHMARK_MAIN();
