#include "app/desktop_app.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <thread>

#include "app/automation_script.h"
#include "app/data_directory.h"
#include "app/desktop_reward_video.h"
#include "app/json_text.h"
#include "app/key_input.h"
#include "app/resource_dir.h"
#include "app/scene_dump.h"
#include "app/scene_list.h"
#include "app/script_player.h"
#include "app/title_scene.h"
#include "app/trace_writer.h"
#include "assets/asset_registry.h"
#include "assets/contact_sheet.h"
#include "platform/headless/headless_runtime.h"
#include "platform/headless/recording_host.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/ttf_text_rasterizer.h"

namespace wumbly {

namespace {

constexpr int kDefaultWidth = 1280, kDefaultHeight = 720;
// Same slack as the runtime's: a sum of 1/60 s steps a hair short of T is T.
constexpr double kSlack = 1e-9;
// How long a headless run goes on after its script's last event.
constexpr double kInputSettle = 0.1;
// The longest a still window sleeps between two looks at the scene. The
// engine knows its own timers, tweens and animations, but not what a game's
// update() counts by itself; a look costs a frame of scene work and no
// drawing, and this keeps such a game's changes at most this late. It stays
// under the clock's longest frame, so a wake's frame loses no game time.
constexpr double kIdleWakeSeconds = 0.25;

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
int fail(const std::string& message, int code) {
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

}  // namespace

int runDesktopApp(const Options& o, const std::filesystem::path& exeDir) {
  // Everything the command line names is checked before the first frame.
  ScriptPlayer script({});
  if (o.script) {
    ParsedScript parsed = readScriptFile(*o.script);
    if (!parsed.ok()) return fail(parsed.error, 2);
    script = ScriptPlayer(std::move(parsed.events));
  }

  // Declared before the engine, so that it outlives everything that draws text.
  std::unique_ptr<TtfTextRasterizer> text;
  Engine::Config config;
  config.width = o.width.value_or(kDefaultWidth);
  config.height = o.height.value_or(kDefaultHeight);
  // A child gets a new memory board every launch; headless runs keep the
  // fixed default so that they repeat exactly.
  if (o.seed)
    config.seed = *o.seed;
  else if (!o.headless)
    config.seed = freshSeed();
  HeadlessRuntime rt(config);
  Engine& engine = rt.engine();

  std::unique_ptr<TraceWriter> trace;
  if (o.trace) {
    // Events carry the time and number of the frame they happen in.
    trace = std::make_unique<TraceWriter>(
        *o.trace, [&engine] { return microseconds(engine.clock().unscaledTime); },
        [&engine] { return engine.clock().frameCount; });
    if (!trace->ok())
      return fail("cannot write the trace \"" + o.trace->string() + "\": " + trace->error(), 2);
    trace->attach(engine.trace());
  }

  registerScenes(engine.scenes());
  if (engine.scenes().count() == 0) addTitleScene(engine.scenes());
  const std::string first = o.scene.empty() ? engine.scenes().nameAt(0) : o.scene;
  if (!engine.scenes().has(first)) {
    std::string known;
    for (int i = 0; i < engine.scenes().count(); ++i) known += (i ? ", " : "") + engine.scenes().nameAt(i);
    return fail("no scene \"" + first + "\" (scenes: " + known + ")", 2);
  }

  // The data directory holds the settings and every file the games save.
  std::string dataWhy;
  const std::optional<DataDirectory> chosen = chooseDataDirectory(o.dataDir, &dataWhy);
  if (!chosen) return fail(dataWhy, 1);
  if (!chosen->note.empty()) std::cerr << "wumbly: " << printable(chosen->note) << "\n";
  const std::filesystem::path& dataDir = chosen->path;
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  // Asked without throwing: a link loop or a name that is too long is bad input, not a crash.
  if (!std::filesystem::is_directory(dataDir, ec))
    return fail(
        "cannot use the data directory \"" + dataDir.string() + "\"" + (ec ? ": " + ec.message() : ""), 2);

  // Fonts and pictures first: a contact sheet needs nothing else.
  text = std::make_unique<TtfTextRasterizer>(&engine.log());
  for (const std::string& p : text->problems()) std::cerr << "wumbly: " << p << "\n";
  auto registry = std::make_unique<AssetRegistry>(resourceDirFor(exeDir), text.get(), &engine.log());
  AssetRegistry& assets = *registry;
  registerGameAssets(assets);
  engine.setResources(std::move(registry));

  if (o.contactSheet) {
    std::string why;
    if (!writeContactSheet(assets, text.get(), *o.contactSheet, &why))
      return fail("contact sheet: " + why, 1);
    return 0;
  }

  SdlBackend::Config bc;
  bc.headless = o.headless;
  bc.width = config.width;
  bc.height = config.height;
  std::string error;
  std::unique_ptr<SdlBackend> backend = SdlBackend::create(bc, &error);
  if (!backend) return fail(error + (o.headless ? "" : " (try --headless)"), 1);

  // Services: what the device, settings, host, sound and resources are here.
  std::unique_ptr<Device> device;
  if (o.headless)
    device = std::make_unique<HeadlessDevice>(dataDir, &engine.trace());
  else
    device = std::make_unique<SdlDevice>(dataDir, &engine.trace());
  Device& deviceRef = *device;
  engine.setDevice(std::move(device));
  engine.setSettings(std::make_unique<FileSettingsStore>(
      dataDir / "settings.txt", [&engine](const std::string& line) { engine.log().write(line); }));
  auto host = std::make_unique<DesktopHost>(deviceRef, &engine.trace());
  if (!o.platform.empty()) host->staticFields["platformName"] = o.platform;
  DesktopRewardVideo::install(engine, *host);
  engine.setHost(std::move(host));
  std::string audioWhy;
  engine.setAudio(backend->openAudio(&audioWhy));
  backend->setTextRasterizer(text.get());
  if (!audioWhy.empty()) engine.log().write("sound off: " + audioWhy);

  backend->attach(engine);
  KeyInput keys(engine);
  keys.onFullScreen = [&backend] { backend->toggleFullScreen(); };

  Due shots(o.screenshots), dumps(o.dumps);
  int status = 0;
  // Writes what is due now; a screenshot draws the frame it shows.
  auto writeDue = [&](bool drawn) {
    while (dumps.ready(rt.time())) {
      const TimedFile& f = dumps.items[dumps.next++];
      std::ofstream out(f.file, std::ios::binary);
      out << dumpScene(engine, microseconds(rt.time()));
      if (!out) status = fail("cannot write the dump \"" + f.file.string() + "\"", 1);
    }
    while (shots.ready(rt.time())) {
      const TimedFile& f = shots.items[shots.next++];
      Picture pic;
      backend->draw(engine, &pic);
      drawn = true;
      std::string why;
      const std::vector<std::uint8_t> png = encodePng(pic);
      if (pic.width == 0 ||
          !writeFileDurably(f.file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
                            &why))
        status = fail(
            "cannot write the screenshot \"" + f.file.string() + "\"" + (why.empty() ? "" : ": " + why), 1);
    }
    return drawn;
  };

  rt.start(first);
  // A headless run without --seconds lasts until its last file, and a few
  // frames past its last input so that a final tap still lands.
  const double inputEnd = script.endTime() > 0 || o.script ? script.endTime() + kInputSettle : 0;
  const double end = o.seconds ? *o.seconds : std::max({inputEnd, shots.last(), dumps.last()});
  const bool fixedStep = o.headless || o.seconds.has_value();
  // The first frame is always drawn, headless too: start-up is timed to
  // it, and fonts and pictures fail here rather than at a later screenshot.
  if (!writeDue(false)) backend->draw(engine);

  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  // A window run in real time sleeps while its screen is still: nothing
  // drawn changed in the last frame and nothing moves by itself.
  const bool mayIdle = !o.headless && !fixedStep;
  bool still = false;
  while (true) {
    if (mayIdle && still) {
      double idle = std::min({engine.secondsUntilBusy(), kIdleWakeSeconds, script.nextTime() - rt.time()});
      if (shots.next < shots.items.size()) idle = std::min(idle, shots.items[shots.next].time - rt.time());
      if (dumps.next < dumps.items.size()) idle = std::min(idle, dumps.items[dumps.next].time - rt.time());
      backend->waitForEvent(idle);
    }
    for (const SdlBackend::KeyEvent& k : backend->pollEvents())
      k.down ? keys.press(k.name) : keys.release(k.name);
    if (backend->closeRequested()) engine.device().quit();
    if (engine.device().quitRequested()) break;
    // Input due now is checked even on the last frame, so a path that names
    // nothing is always reported.
    if (std::string why = script.applyDue(engine, keys, rt.time()); !why.empty()) return fail(why, 2);
    if ((o.headless || o.seconds) && rt.time() >= end - kSlack) break;
    keys.applyAxes();

    const auto now = Clock::now();
    const double real = std::chrono::duration<double>(now - last).count();
    last = now;
    rt.step(fixedStep ? HeadlessRuntime::kStep : real);
    if (engine.device().quitRequested()) break;
    if (trace && !trace->ok()) break;  // reported below

    const bool drawn = writeDue(false);
    if (!o.headless) {
      const bool shown = drawn || backend->drawIfChanged(engine);
      still = !shown;
      // Never faster than the display (or 60 a second). A present that
      // waited for the display's refresh has paced the frame already.
      const double interval = backend->presentInterval();
      const double spent = std::chrono::duration<double>(Clock::now() - now).count();
      const bool vsyncWaited = shown && backend->vsync() && spent > interval / 2;
      if (!vsyncWaited && spent < interval)
        std::this_thread::sleep_for(std::chrono::duration<double>(interval - spent));
    }
  }
  // Files asked for later than the run lasted are still written, from the last frame.
  while (shots.next < shots.items.size() || dumps.next < dumps.items.size()) {
    for (auto* d : {&shots, &dumps})
      for (auto& f : d->items) f.time = std::min(f.time, rt.time());
    writeDue(false);
  }
  if (trace && !trace->finish())
    status = fail("cannot write the trace \"" + o.trace->string() + "\": " + trace->error(), 1);
  return status;
}

}  // namespace wumbly
