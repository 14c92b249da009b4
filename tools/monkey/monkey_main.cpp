// wumbly_monkey: random input over every scene the app registers, at several
// screen sizes, under the same services the app runs with. Any crash, hang or
// sanitizer finding stops it; the line it printed last says how to replay.
//
//   wumbly_monkey [--events N] [--seed S] [--scene NAME]... [--size WxH]...
//                 [--draw-every F] [--budget SECONDS] [--shard K/N] [--list-scenes]
//
// --budget ends a run early once it has taken that many seconds (the test
// command's bound on slow machines); its line then gives the events it got
// to, and --events with that number replays it exactly.
//
// --shard K/N takes every N-th scene from the K-th (0-based) of those named
// by --scene, or of every scene, so N processes share the scenes out;
// tools/monkey.sh runs one per core. --list-scenes prints the scenes a run
// with the same flags would take, and runs nothing.
//
// Every (scene, size) run starts a fresh app: process-wide state reset, an
// empty data directory, a new engine seeded with S. When the app leaves the
// scene (a back button, Escape, a slot of the menu) the monkey lifts its
// fingers, lets the scene it landed in run half a second untouched and loads
// its own scene again: every event lands in the scene under test, and a run
// does not wander off into other games (each of which paints its pictures
// on first sight, the costliest thing here). When the app quits, it starts
// again, with the settings of the run so far, as a child would.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ads/ad_empty.h"
#include "app/app.h"
#include "app/monkey_input.h"
#include "app/resource_dir.h"
#include "app/scene_list.h"
#include "app/trace_writer.h"
#include "assets/asset_registry.h"
#include "platform/core/engine.h"
#include "platform/core/trace.h"
#include "platform/runner/engine_runner.h"
#include "platform/sdl/ttf_text_rasterizer.h"
#include "round/overlay_particles.h"
#include "round/touch_script.h"
#include "shell/game_helper.h"

namespace fs = std::filesystem;
using namespace wumbly;

namespace {

struct Size {
  int width, height;
  std::string text() const { return std::to_string(width) + "x" + std::to_string(height); }
};

struct Settings {
  long events = 20000;  // a scene, at each size
  std::uint64_t seed = 1;
  int drawEvery = 240;  // frames: drawing costs a hundred logic frames
  std::vector<std::string> scenes;
  std::vector<Size> sizes;
  int shard = 0, shards = 1;
  double budget = 0;  // seconds a run; 0: none
  bool listScenes = false;
};

// Frames spent away from the scene before the monkey brings it back.
constexpr int kAwayFrames = 30;
// A frame that takes this long is a freeze, not a slow machine.
constexpr int kFreezeSeconds = 120;

std::atomic<long> g_frames{0};

[[noreturn]] void usage(const std::string& why) {
  std::fprintf(
      stderr,
      "wumbly_monkey: %s\n"
      "usage: wumbly_monkey [--events N] [--seed S] [--scene NAME]... [--size WxH]...\n"
      "                     [--draw-every FRAMES] [--budget SECONDS] [--shard K/N] [--list-scenes]\n",
      why.c_str());
  std::exit(2);
}

bool parseSize(const std::string& s, Size& out) {
  int w = 0, h = 0;
  char x = 0, rest = 0;
  if (std::sscanf(s.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || x != 'x') return false;
  if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
  out = {w, h};
  return true;
}

Settings parseArgs(int argc, char** argv) {
  Settings s;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) usage(flag + " needs a value");
      return argv[++i];
    };
    char* end = nullptr;
    if (flag == "--events") {
      const std::string v = value();
      s.events = std::strtol(v.c_str(), &end, 10);
      if (*end || s.events < 1) usage("--events expects a count >= 1");
    } else if (flag == "--seed") {
      const std::string v = value();
      s.seed = std::strtoull(v.c_str(), &end, 10);
      if (*end || v.empty() || v[0] == '-') usage("--seed expects a whole number >= 0");
    } else if (flag == "--draw-every") {
      const std::string v = value();
      s.drawEvery = int(std::strtol(v.c_str(), &end, 10));
      if (*end || s.drawEvery < 0) usage("--draw-every expects a number of frames >= 0 (0: never)");
    } else if (flag == "--scene") {
      s.scenes.push_back(value());
    } else if (flag == "--size") {
      Size size{};
      if (!parseSize(value(), size)) usage("--size expects WxH, each 16..8192");
      s.sizes.push_back(size);
    } else if (flag == "--budget") {
      const std::string v = value();
      s.budget = std::strtod(v.c_str(), &end);
      if (*end || !(s.budget >= 0)) usage("--budget expects a number of seconds >= 0 (0: none)");
    } else if (flag == "--shard") {
      const std::string v = value();
      char slash = 0, rest = 0;
      if (std::sscanf(v.c_str(), "%d%c%d%c", &s.shard, &slash, &s.shards, &rest) != 3 || slash != '/' ||
          s.shards < 1 || s.shard < 0 || s.shard >= s.shards)
        usage("--shard expects K/N with 0 <= K < N");
    } else if (flag == "--list-scenes") {
      s.listScenes = true;
    } else {
      usage("unknown flag \"" + flag + "\"");
    }
  }
  // A landscape desktop, a 4:3 tablet and a tall phone.
  if (s.sizes.empty()) s.sizes = {{1280, 720}, {1024, 768}, {1080, 2400}};
  return s;
}

// Pictures are painted once a process, as in the app; every engine of the
// session reads them from the one registry.
class SharedResources : public Resources {
 public:
  explicit SharedResources(Resources& inner) : inner_(inner) {}
  PictureRef picture(const std::string& path) override { return inner_.picture(path); }
  SoundClip clip(const std::string& path) override { return inner_.clip(path); }
  SceneObject* loadTemplate(Engine& engine, const std::string& path) override {
    return inner_.loadTemplate(engine, path);
  }
  std::vector<std::string> pictureNames() const override { return inner_.pictureNames(); }

 private:
  Resources& inner_;
};

// What every start of the app in this session shares: fonts and pictures.
struct Assets {
  TtfTextRasterizer text{nullptr};
  AssetRegistry registry{resourceDirFor(fs::read_symlink("/proc/self/exe").parent_path()), &text, nullptr};
  Assets() { registerGameAssets(registry); }
};

// One start of the app, as the desktop program makes it headless, over
// the session's pictures.
std::unique_ptr<App> startApp(Assets& assets, const Settings& s, const Size& size, const fs::path& dataDir,
                              const std::string& scene) {
  AppSetup setup;
  setup.width = size.width;
  setup.height = size.height;
  setup.seed = s.seed;
  setup.dataDir = dataDir;
  setup.quietLog = true;
  setup.resources = std::make_unique<SharedResources>(assets.registry);
  setup.text = &assets.text;
  std::string error;
  std::unique_ptr<App> app = assembleApp(std::move(setup), &error);
  if (!app) {
    std::fprintf(stderr, "wumbly_monkey: %s\n", error.c_str());
    std::exit(1);
  }
  app->start(scene);
  return app;
}

struct RunResult {
  MonkeyInput::Counts counts;
  long frames = 0;
  int returns = 0, restarts = 0;
  bool outOfTime = false;
  // Of every trace line the run wrote, so a replay can be checked to be
  // the same run, not just one of the same length.
  std::uint64_t traceHash = 0xcbf29ce484222325ull;
  long traceLines = 0;
};

RunResult monkeyRun(Assets& assets, const Settings& s, const std::string& scene, const Size& size) {
  char dirTemplate[] = "/tmp/wumbly-monkey-XXXXXX";
  const char* made = ::mkdtemp(dirTemplate);
  if (!made) {
    std::perror("wumbly_monkey: mkdtemp");
    std::exit(1);
  }
  const fs::path dataDir = made;
  MonkeyInput monkey(monkeySeed(s.seed, scene + "@" + size.text()));
  RunResult result;
  auto listen = [&result](App& app) {
    Engine& engine = app.engine();
    engine.trace().listen([&result, &engine](const TraceEvent& e) {
      for (unsigned char c : traceLine(e, engine.clock().unscaledTime, engine.clock().frameCount))
        result.traceHash = (result.traceHash ^ c) * 0x100000001b3ull;
      ++result.traceLines;
    });
  };
  std::unique_ptr<App> app = startApp(assets, s, size, dataDir, scene);
  listen(*app);
  int away = 0;
  // The budget counts from the end of the first frame, which loads the
  // scene and paints its pictures the first time in a process.
  auto began = std::chrono::steady_clock::now();
  while (monkey.counts().total() < s.events) {
    if (s.budget > 0 && result.frames % 60 == 0 &&
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() > s.budget) {
      result.outOfTime = true;
      break;
    }
    Engine& engine = app->engine();
    if (away == 0) monkey.play(engine, app->keys());
    const bool quit = app->step(EngineRunner::kStep) == App::Step::Ended;
    ++result.frames;
    if (result.frames == 1) began = std::chrono::steady_clock::now();
    g_frames.fetch_add(1, std::memory_order_relaxed);
    if (s.drawEvery > 0 && result.frames % s.drawEvery == 0) app->draw();
    if (quit) {
      ++result.restarts;
      monkey.forget();
      app.reset();
      app = startApp(assets, s, size, dataDir, scene);
      listen(*app);
      away = 0;
      continue;
    }
    if (engine.scenes().activeName() == scene) {
      away = 0;
    } else if (away++ == 0) {
      monkey.liftAll(engine, app->keys());
    } else if (away > kAwayFrames) {
      ++result.returns;
      engine.scenes().load(scene);
      away = 0;
    }
  }
  // One last full frame drawn, whatever state the monkey left.
  app->draw();
  app.reset();
  std::error_code ec;
  fs::remove_all(dataDir, ec);
  result.counts = monkey.counts();
  return result;
}

// Aborts, so the sanitizers print the stacks, when no frame ends for a long time.
void startFreezeWatch() {
  std::thread([] {
    long seen = -1;
    for (;;) {
      std::this_thread::sleep_for(std::chrono::seconds(kFreezeSeconds));
      const long now = g_frames.load(std::memory_order_relaxed);
      if (now == seen) {
        std::fprintf(stderr, "wumbly_monkey: no frame ended in %d s: the app froze\n", kFreezeSeconds);
        std::abort();
      }
      seen = now;
    }
  }).detach();
}

}  // namespace

int main(int argc, char** argv) {
  Settings s = parseArgs(argc, argv);
  const std::vector<std::string> all = appSceneNames();
  for (const std::string& n : s.scenes)
    if (std::find(all.begin(), all.end(), n) == all.end()) usage("no scene \"" + n + "\"");
  // The shard is taken of the scenes named, or of them all.
  const std::vector<std::string> pool = s.scenes.empty() ? all : s.scenes;
  s.scenes.clear();
  for (std::size_t i = 0; i < pool.size(); ++i)
    if (int(i % std::size_t(s.shards)) == s.shard) s.scenes.push_back(pool[i]);
  if (s.listScenes) {
    for (const std::string& n : s.scenes) std::printf("%s\n", n.c_str());
    return 0;
  }

  std::printf(
      "monkey: seed %llu, %ld events a scene at each size; replay one run with\n"
      "monkey:   wumbly_monkey --seed %llu --events %ld --scene NAME --size WxH\n",
      (unsigned long long)s.seed, s.events, (unsigned long long)s.seed, s.events);
  std::fflush(stdout);
  startFreezeWatch();
  Assets assets;
  long total = 0;
  for (const std::string& scene : s.scenes) {
    for (const Size& size : s.sizes) {
      std::printf("monkey: start %s %s\n", scene.c_str(), size.text().c_str());
      std::fflush(stdout);
      // The budget counts from the end of the first frame, which loads the
      // scene and paints its pictures the first time in a process.
      auto began = std::chrono::steady_clock::now();
      const RunResult r = monkeyRun(assets, s, scene, size);
      const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
      const auto& c = r.counts;
      std::printf(
          "monkey: %s %s: %ld events (%ld taps, %ld downs, %ld moves, %ld ups, %ld cancels, %ld tilts, %ld "
          "arrows, "
          "%ld Escapes, %ld F11) in %ld frames, %d returns, %d restarts, trace %ld lines #%016llx, %.1f s\n",
          scene.c_str(), size.text().c_str(), c.total(), c.taps, c.downs, c.moves, c.ups, c.cancels, c.tilts,
          c.arrows, c.escapes, c.fullScreens, r.frames, r.returns, r.restarts, r.traceLines,
          (unsigned long long)r.traceHash, took);
      std::fflush(stdout);
      if (r.outOfTime)
        std::printf("monkey: %s %s: out of time after %ld events; replay with --events %ld\n", scene.c_str(),
                    size.text().c_str(), c.total(), c.total());
      total += c.total();
    }
  }
  std::printf("monkey: done: %ld events over %zu scenes at %zu sizes, no failure\n", total, s.scenes.size(),
              s.sizes.size());
  return 0;
}
