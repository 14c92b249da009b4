#include "app/desktop_app.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <thread>

#include "app/app.h"
#include "app/automation_script.h"
#include "app/data_directory.h"
#include "app/frame_pacing.h"
#include "app/json_text.h"
#include "app/key_input.h"
#include "app/resource_dir.h"
#include "app/scene_dump.h"
#include "app/script_player.h"
#include "app/trace_writer.h"
#include "assets/contact_sheet.h"
#include "platform/core/engine.h"
#include "platform/io/picture_disk_cache.h"
#include "platform/io/png.h"
#include "platform/runner/engine_runner.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_device.h"

namespace wumbly {

namespace {

constexpr int kDefaultWidth = 1280, kDefaultHeight = 720;
// Same slack as the runtime's: a sum of 1/60 s steps a hair short of T is T.
constexpr double kSlack = 1e-9;
// How long a headless run goes on after its script's last event.
constexpr double kInputSettle = 0.1;
// Game time as files show it: sums of 1/60 s steps carry float noise in
// the last digits (3.5333333333333257), which no reader wants.
double microseconds(double t) {
  return std::round(t * 1e6) / 1e6;
}

// From the system's random source, mixed with the clock in case that source
// is a fixed sequence (some platforms' std::random_device is).
std::uint64_t freshSeed() {
  std::random_device source;
  const auto ticks = std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
  return (std::uint64_t(source()) << 32 ^ source()) ^ (ticks * 0x9e3779b97f4a7c15ull);
}

// Messages quote paths and names from outside: control bytes are shown escaped.
int exitWith(const std::string& message, int code) {
  std::cerr << "wumbly: " << printable(message) << "\n";
  return code;
}

// The files asked for at game times, oldest first.
struct Due {
  std::vector<TimedFile> items;
  std::size_t next = 0;
  explicit Due(std::vector<TimedFile> v) : items(std::move(v)) {
    std::stable_sort(items.begin(), items.end(), [](auto& a, auto& b) { return a.time < b.time; });
  }
  bool ready(double now) const { return next < items.size() && items[next].time <= now + kSlack; }
  double last() const { return items.empty() ? 0 : items.back().time; }
};

// What a run from the command line adds around each frame: the script's
// input, the screenshots and dumps due, the end of a timed run, the trace.
class Automation : public AppHooks {
 public:
  Automation(const Options& o, ScriptPlayer script, TraceWriter* trace)
      : script(std::move(script)),
        shots(o.screenshots),
        dumps(o.dumps),
        trace_(trace),
        timed_(o.headless || o.seconds) {
    // A headless run without --seconds lasts until its last file, and a few
    // frames past its last input so that a final tap still lands.
    const double inputEnd =
        this->script.endTime() > 0 || o.script ? this->script.endTime() + kInputSettle : 0;
    end_ = o.seconds ? *o.seconds : std::max({inputEnd, shots.last(), dumps.last()});
  }

  bool beforeFrame(App& app) override {
    // Input due now is checked even on the last frame, so a path that names
    // nothing is always reported.
    if (std::string why; !script.applyDue(app.engine(), app.keys(), app.runtime().time(), &why)) {
      status = exitWith(why, 2);
      stopped = true;
      return false;
    }
    return !(timed_ && app.runtime().time() >= end_ - kSlack);
  }

  bool afterFrame(App& app) override {
    if (trace_ && !trace_->ok()) return false;  // reported at the end
    writeDue(app);
    return true;
  }

  // Writes what is due now; a screenshot draws the frame it shows.
  void writeDue(App& app) {
    const double now = app.runtime().time();
    while (dumps.ready(now)) {
      const TimedFile& f = dumps.items[dumps.next++];
      // Whole or not at all, and with the system's reason when not.
      std::string why;
      if (!writeFileDurably(f.file, dumpScene(app.engine(), microseconds(now)), &why))
        status = exitWith("cannot write the dump \"" + f.file.string() + "\": " + why, 1);
    }
    while (shots.ready(now)) {
      const TimedFile& f = shots.items[shots.next++];
      Picture pic;
      app.draw(&pic);
      std::string why;
      if (!writePngFile(f.file, pic, &why))
        status = exitWith(
            "cannot write the screenshot \"" + f.file.string() + "\"" + (why.empty() ? "" : ": " + why), 1);
    }
  }

  // Files asked for later than the run lasted are still written, from the last frame.
  void writeLate(App& app) {
    for (auto* d : {&shots, &dumps})
      for (auto& f : d->items) f.time = std::min(f.time, app.runtime().time());
    writeDue(app);
  }

  // How long a still window may sleep before something of ours is due.
  double secondsUntilDue(double now) const {
    double idle = script.nextTime() - now;
    for (const Due* d : {&shots, &dumps})
      if (d->next < d->items.size()) idle = std::min(idle, d->items[d->next].time - now);
    return idle;
  }

  ScriptPlayer script;
  Due shots, dumps;
  int status = 0;
  bool stopped = false;  // a bad script path: the run ends with status 2

 private:
  TraceWriter* trace_;
  bool timed_;
  double end_ = 0;
};

}  // namespace

int runDesktopApp(const Options& o, const std::filesystem::path& exeDir) {
  // Everything the command line names is checked before the first frame.
  ScriptPlayer script({});
  if (o.script) {
    std::string why;
    std::optional<std::vector<ScriptEvent>> events = readScriptFile(*o.script, &why);
    if (!events) return exitWith(why, 2);
    script = ScriptPlayer(std::move(*events));
  }

  // Events carry the time and number of the frame they happen in; the
  // trace listens from the moment the engine exists (see below).
  Engine* engine = nullptr;
  std::unique_ptr<TraceWriter> trace;
  if (o.trace) {
    std::string why;
    trace = TraceWriter::open(
        *o.trace, [&engine] { return microseconds(engine->clock().unscaledTime); },
        [&engine] { return engine->clock().frameCount; }, &why);
    if (!trace) return exitWith("cannot write the trace \"" + o.trace->string() + "\": " + why, 2);
  }

  const std::vector<std::string> scenes = appSceneNames();
  const std::string first = o.scene.empty() ? scenes.front() : o.scene;
  if (std::find(scenes.begin(), scenes.end(), first) == scenes.end()) {
    std::string known;
    for (std::size_t i = 0; i < scenes.size(); ++i) known += (i ? ", " : "") + scenes[i];
    return exitWith("no scene \"" + first + "\" (scenes: " + known + ")", 2);
  }

  // The data directory holds the settings and every file the games save.
  std::string dataWhy;
  const std::optional<DataDirectory> chosen = chooseDataDirectory(o.dataDir, &dataWhy);
  if (!chosen) return exitWith(dataWhy, 1);
  if (!chosen->note.empty()) std::cerr << "wumbly: " << printable(chosen->note) << "\n";
  const std::filesystem::path& dataDir = chosen->path;
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  // Asked without throwing: a link loop or a name that is too long is bad input, not a crash.
  if (!std::filesystem::is_directory(dataDir, ec))
    return exitWith(
        "cannot use the data directory \"" + dataDir.string() + "\"" + (ec ? ": " + ec.message() : ""), 2);

  AppSetup setup;
  setup.width = o.width.value_or(kDefaultWidth);
  setup.height = o.height.value_or(kDefaultHeight);
  // A child gets a new memory board every launch; headless runs keep the
  // fixed default so that they repeat exactly.
  if (o.seed)
    setup.seed = *o.seed;
  else if (!o.headless)
    setup.seed = freshSeed();
  // A contact sheet needs fonts and pictures, nothing else.
  setup.screen = o.contactSheet ? AppSetup::Screen::None
                 : o.headless   ? AppSetup::Screen::Offscreen
                                : AppSetup::Screen::Window;
  setup.dataDir = dataDir;
  setup.platform = o.platform;
  setup.resourceDir = resourceDirFor(exeDir);
  setup.pictureCache = PictureDiskCache::defaultDirectory();
  setup.warn = [](const std::string& p) { std::cerr << "wumbly: " << p << "\n"; };
  setup.listen = [&engine, &trace](Engine& e) {
    engine = &e;
    if (trace) trace->attach(e.trace());
  };
  std::string error;
  std::unique_ptr<App> app = assembleApp(std::move(setup), &error);
  if (!app) return exitWith(error + (o.headless ? "" : " (try --headless)"), 1);

  if (o.contactSheet) {
    std::string why;
    if (!writeContactSheet(*app->assets(), app->text(), *o.contactSheet, &why))
      return exitWith("contact sheet: " + why, 1);
    return 0;
  }

  Automation automation(o, std::move(script), trace.get());
  app->setHooks(&automation);
  app->start(first);

  const bool fixedStep = o.headless || o.seconds.has_value();
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (true) {
    const auto now = Clock::now();
    const double real = std::chrono::duration<double>(now - last).count();
    last = now;
    if (app->step(fixedStep ? EngineRunner::kStep : real) == App::Step::Ended) break;
    if (o.headless) continue;
    // The window waits as the pacing says (frame_pacing.h).
    SdlBackend& backend = *app->backend();
    FrameFacts facts;
    facts.shown = app->shown();
    facts.sawInput = backend.sawInput();
    facts.vsync = backend.vsync();
    facts.spent = std::chrono::duration<double>(Clock::now() - now).count();
    facts.presentInterval = backend.presentInterval();
    facts.ambientInterval = backend.ambientInterval();
    // A picture coming to rest gets its exact drawing in the next few frames, not after a sleep.
    facts.untilBusy = backend.settling() ? 0 : engine->secondsUntilBusy();
    facts.untilScript = automation.secondsUntilDue(app->runtime().time());
    facts.mayIdle = !fixedStep;
    const FrameWait wait = nextFrameWait(facts);
    if (wait.sleep > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait.sleep));
    backend.waitForEvent(wait.orEvent);
  }
  if (automation.stopped) return automation.status;
  automation.writeLate(*app);
  int status = automation.status;
  if (std::string why; trace && !trace->finish(&why))
    status = exitWith("cannot write the trace \"" + o.trace->string() + "\": " + why, 1);
  return status;
}

}  // namespace wumbly
