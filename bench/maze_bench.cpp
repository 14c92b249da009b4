// The maze: building the largest board (23 x 11 on a 19.5:9 screen, hard)
// in its start-up frame, a playing frame with the ball rolling, and the
// generator alone on large grids, which must stay linear in cells and never
// recurse as deep as the maze.
#include <benchmark/benchmark.h>

#include "app/scene_list.h"
#include "games/maze/game_maze.h"
#include "games/maze/maze.h"
#include "games/maze/maze_cell.h"
#include "games/maze/maze_passage.h"
#include "games/maze/maze_scene.h"
#include "games/maze/maze_wall.h"
#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/core/scene_object.h"
#include "platform/input/input.h"
#include "platform/runner/engine_runner.h"
#include "round/touch_script.h"
#include "shell/game_helper.h"

namespace wumbly {
namespace {

std::unique_ptr<EngineRunner> mazeRuntime(const char* scene) {
  auto rt = std::make_unique<EngineRunner>(Engine::Config{2340, 1080, 7});
  rt->engine().log().setSink([](const std::string&) {});
  for (const GameSceneEntry& s : mazeGame().scenes) rt->engine().scenes().add(s.menu.scene, s.build);
  GameHelper::DIFICULTAD = 3;
  rt->start(scene);
  return rt;
}

void BM_BuildBoard23x11(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    resetProcessState();
    auto rt = mazeRuntime("Game7_MazeAccel");
    state.ResumeTiming();
    rt->step();  // start-up: generate, read, build the fields, place the ball
    state.PauseTiming();
    if (rt->engine().findFirstActive<Game_Maze>()->stopped()) state.SkipWithError("the board was not built");
    rt.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildBoard23x11)->Unit(benchmark::kMillisecond);

// Leaving the game: the frame that unloads the board and its 1012 wall sides.
void BM_LeaveBoard23x11(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    resetProcessState();
    auto rt = mazeRuntime("Game7_MazeAccel");
    rt->engine().scenes().add("MainMenu", [](Engine& e) { e.create("Menu"); });
    rt->advance(0.1);
    rt->engine().scenes().load("MainMenu");
    state.ResumeTiming();
    rt->step();
    state.PauseTiming();
    rt.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LeaveBoard23x11)->Unit(benchmark::kMillisecond);

// A frame of play: the tilted ball rolling and bumping through 1012 wall sides.
void BM_PlayingFrame23x11(benchmark::State& state) {
  resetProcessState();
  auto rt = mazeRuntime(state.range(0) ? "Game7_MazeAccel" : "Game3_MazeTouch");
  rt->step();
  rt->engine().input().setAcceleration({0.6f, -0.4f, -0.7f});
  rt->down(0, {200, 200});
  rt->advance(0.5);
  int frame = 0;
  for (auto _ : state) {
    // Turn now and then so the ball keeps moving.
    if (++frame % 60 == 0) {
      const Vec3 a = rt->engine().input().acceleration();
      rt->engine().input().setAcceleration({-a.y, a.x, a.z});
      rt->move(0, {float(200 + (frame * 37) % 1800), float(100 + (frame * 53) % 900)});
    }
    rt->step();
  }
}
BENCHMARK(BM_PlayingFrame23x11)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The generator on its own: one maze of n x n cells as scene objects.
void BM_GenerateMaze(benchmark::State& state) {
  const int n = int(state.range(0));
  Engine e({1920, 1080, 3});
  SceneObject& cell = e.create("Maze Cell");
  SceneObject& passage = e.create("Maze Passage");
  SceneObject& wall = e.create("Maze Wall");
  SceneObject& mazeObject = e.create("Maze");
  Maze& prefab = mazeObject.add<Maze>();
  prefab.cellPrefab = &cell.add<MazeCell>();
  prefab.passagePrefab = &passage.add<MazePassage>();
  prefab.wallPrefab = &wall.add<MazeWall>();
  for (SceneObject* o : {&cell, &passage, &wall, &mazeObject}) o->setActive(false);
  for (auto _ : state) {
    Maze& maze = *e.instantiate(prefab.object()).get<Maze>();
    maze.size = {n, n};
    maze.Generate();
    state.PauseTiming();
    maze.Delete();
    e.runFrame(1.0 / 60);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n * n);
  state.counters["ns_per_cell"] = benchmark::Counter(
      double(n) * n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GenerateMaze)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace wumbly

BENCHMARK_MAIN();
