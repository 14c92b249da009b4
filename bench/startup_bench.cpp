// Start-up: the wumbly program from its launch to the first drawn frame, run
// headless with no game time (--seconds 0), so the figure is process start,
// fonts, assets, the first scene and one frame drawn, then exit.
#include <benchmark/benchmark.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void BM_StartupToFirstFrame(benchmark::State& state) {
  const auto dir = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const auto data = std::filesystem::temp_directory_path() / "wumbly-startup-bench";
  const std::string cmd = "SDL_AUDIODRIVER=dummy '" + (dir / "wumbly").string() +
                          "' --headless --seconds 0 --data-dir '" + data.string() + "' >/dev/null 2>&1";
  for (auto _ : state) {
    const int status = std::system(cmd.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("wumbly did not start");
      break;
    }
  }
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
