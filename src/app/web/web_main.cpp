// wumbly in a browser: the page's program. The app's one assembly with the
// browser's services, driven by the browser's frame callback; the address's
// query takes the command line's flags (?seed=3&scene=Game1_Piano&trace=1).
// A still page sleeps until its next touch, a hidden one until it is shown.
// See the README's "In the browser".
#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/command_line.h"
#include "app/frame_pacing.h"
#include "app/key_input.h"
#include "app/page_canvas.h"
#include "app/page_query.h"
#include "app/scene_dump.h"
#include "app/trace_writer.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/input/input.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/services/device.h"
#include "platform/services/resources.h"
#include "platform/web/persisted_settings_store.h"
#include "platform/web/web_device.h"
#include "platform/web/web_motion.h"
#include "platform/web/web_page.h"
#include "shell/shell_scenes.h"

namespace wumbly {
namespace {

// Where the page's packed files land in the program's file system.
constexpr const char* kResourceDir = "/resources";
constexpr const char* kTextFont = "/fonts/text.ttf";
constexpr const char* kEmojiFont = "/fonts/emoji.ttf";
// A tab in the background gets no frames: its first frame back must not
// pretend the whole absence was one frame of game time.
constexpr double kLongestFrame = 0.1;

// Everything the page keeps alive between frames, in the order it must outlive itself.
struct WebPage : AppHooks {
  std::unique_ptr<TraceWriter> trace;
  std::unique_ptr<App> app;
  WebMotion motion;
  std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
  bool tilted = false;  // the last frame's tilt was new and the scene reads it
  Vec3 lastTilt;
  // A hidden or frozen tab: no frame runs until it is shown again.
  bool suspended = false;
  PageCanvas canvas;
  bool storageSaved = true;  // the last write to the browser's storage went
  std::string firstScene;
  std::vector<std::string> picturesAhead;  // made before it, the last first

  // The device's tilt, where it has one; arrow keys everywhere.
  bool beforeFrame(App& a) override {
    motion.poll();
    Input& input = a.engine().input();
    // A tilt the scene steers by is answered at a finger's rate, not at the
    // slower one of motion that runs by itself.
    const bool steers = input.takeAccelerationRead();
    tilted = false;
    if (motion.hasReading()) {
      tilted = steers && motion.acceleration() != lastTilt;
      lastTilt = motion.acceleration();
      input.setAcceleration(lastTilt);
    }
    return true;
  }

  double frame() {
    if (suspended) return kFrameNotWanted;
    followPageSize();
    const auto now = std::chrono::steady_clock::now();
    const double real = std::min(kLongestFrame, std::chrono::duration<double>(now - last).count());
    last = now;
    if (app->step(real) == App::Step::Ended) {
      // The start screen's way out (Escape) quits; a page cannot close its tab.
      showPageMessage("Wumbly has closed. Reload the page to play again.");
      return -1;
    }
    if (app->shown()) pageFrameDrawn();
    // The page waits as the pacing says (frame_pacing.h); a touch, key or
    // resize cuts any wait short, and 0 is the next display frame.
    const SdlBackend& backend = *app->backend();
    FrameFacts facts;
    facts.shown = app->shown();
    facts.sawInput = backend.sawInput() || tilted;
    facts.vsync = backend.vsync();
    facts.displayPaced = true;
    facts.spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - now).count();
    facts.presentInterval = backend.presentInterval();
    facts.ambientInterval = backend.ambientInterval();
    // A picture coming to rest gets its exact drawing in the next few frames, not after a sleep.
    facts.untilBusy = backend.settling() ? 0 : app->engine().secondsUntilBusy();
    return nextFrameWait(facts).total();
  }

  // The page was resized or the device turned: the canvas takes the new
  // size in device pixels, and the scene lays out on it.
  void followPageSize() {
    double w = 0, h = 0, ratio = 1;
    pageSize(&w, &h, &ratio);
    const PageCanvas now = pageCanvas(w, h, ratio);
    if (now.width == canvas.width && now.height == canvas.height) return;
    canvas = now;
    if (SdlBackend* backend = app->backend()) backend->setWindowSize(canvas.width, canvas.height);
  }

  // The page is hidden, frozen or shown again.
  void hide(bool hidden) {
    if (hidden == suspended) return;
    suspended = hidden;
    // What the games keep after a pause they keep now, and everything kept
    // goes to the browser's storage: a hidden tab may be closed without
    // another frame.
    app->engine().applicationPaused(hidden);
    if (hidden) persistFiles();
    // Back in sight: the time away is no time of the game's.
    last = std::chrono::steady_clock::now();
  }

  // How a write to the browser's storage went; a change is said once.
  void persisted(bool saved, const std::string& why) {
    Engine& engine = app->engine();
    engine.trace().emit({"storage", {{"saved", saved}, {"why", why}}});
    if (saved == storageSaved) return;
    storageSaved = saved;
    engine.log().write(saved ? "The browser keeps the files again"
                             : "The browser did not keep the files (" + why + "); the next save tries again");
  }
};

// The page once started; a traced page's dump asks it for its scene.
WebPage* thePage = nullptr;

// The start-up's next tasks: the first scene's pictures made one a task,
// then the scene built and laid out (finding them made).
void drawFirstFrame(void* p);
void loadFirstScene(void* p) {
  auto* page = static_cast<WebPage*>(p);
  if (!page->picturesAhead.empty()) {
    page->app->engine().resources().picture(page->picturesAhead.back());
    page->picturesAhead.pop_back();
    emscripten_async_call(loadFirstScene, page, 0);
    return;
  }
  page->app->loadFirstScene(page->firstScene);
  emscripten_async_call(drawFirstFrame, page, -1);  // the next display frame
}

// The third: the first frame on the screen, and from then on the page's
// frames, its hiding and its back are the app's.
void drawFirstFrame(void* p) {
  auto* page = static_cast<WebPage*>(p);
  page->followPageSize();
  page->app->drawFirstFrame();
  pageFrameDrawn();
  // The sound (a tenth of a second on a phone) in a task of its own.
  emscripten_async_call([](void* p) { static_cast<WebPage*>(p)->app->openWindowSound(); }, page, 0);
  page->last = std::chrono::steady_clock::now();
  onPageHidden([page](bool hidden) { page->hide(hidden); });
  onPageBack([page] {
    // The phone's back is the app's: a dialog closes, a game goes to the
    // menu, the menu to the start screen; only there does the page go.
    page->app->keys().press("Escape");
    return page->app->engine().device().quitRequested();
  });
  runFrameLoop([page] { return page->frame(); });
}

int exitWith(const std::string& message, int code) {
  std::cerr << "wumbly: " << message << "\n";
  showPageMessage(message);
  return code;
}

}  // namespace
}  // namespace wumbly

// A traced page (trace=1) prints its scene as the desktop's --dump writes it,
// on one console line, when its tests ask: where a game's targets are now.
extern "C" EMSCRIPTEN_KEEPALIVE void wumbly_web_dump() {
  using namespace wumbly;
  if (!thePage || !thePage->trace || !thePage->app) return;
  const Engine& engine = thePage->app->engine();
  std::string dump = dumpScene(engine, engine.clock().time);
  std::replace(dump.begin(), dump.end(), '\n', ' ');  // JSON strings hold no raw newline
  std::cout << dump << std::endl;
}

int main() {
  using namespace wumbly;
  std::string why;
  std::vector<std::string> ignored;
  const auto args = pageArguments(pageQuery(), &why, &ignored);
  if (!args) return exitWith(why, 2);
  if (!ignored.empty()) {
    std::string names;
    for (const std::string& n : ignored) names += (names.empty() ? "" : ", ") + n;
    consoleInfo("wumbly: the page ignores the address's parameters it does not take: " + names);
  }
  const std::optional<Options> options = parseCommandLine(*args, &why);
  if (!options) return exitWith(why, 2);
  const Options& o = *options;
  const std::vector<std::string> scenes = appSceneNames();
  const std::string first = o.scene.empty() ? scenes.front() : o.scene;
  if (std::find(scenes.begin(), scenes.end(), first) == scenes.end()) {
    std::string known;
    for (const std::string& s : scenes) known += (known.empty() ? "" : ", ") + s;
    return exitWith("no scene \"" + first + "\" (scenes: " + known + ")", 2);
  }

  auto* page = new WebPage();  // lives as long as the page
  thePage = page;

  double cssWidth = 0, cssHeight = 0, ratio = 1;
  pageSize(&cssWidth, &cssHeight, &ratio);
  page->canvas = pageCanvas(cssWidth, cssHeight, ratio);
  AppSetup setup;
  // The canvas is the page, at the device's pixels; `size` in the address
  // asks for a canvas of that shape, shown letterboxed on the page.
  setup.sizedByPage = !o.width;
  setup.width = setup.sizedByPage ? page->canvas.width : *o.width;
  setup.height = setup.sizedByPage ? page->canvas.height : *o.height;
  // Only the person holding the phone can turn it: a landscape game on an
  // upright page waits behind the turn sign.
  setup.turnsScreen = false;
  // A child gets a new memory board every visit; a seed in the address repeats one.
  setup.seed = o.seed ? *o.seed
                      : std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) *
                            0x9e3779b97f4a7c15ull;
  setup.screen = AppSetup::Screen::Window;
  setup.dataDir = kPersistentDir;
  setup.platform = o.platform;
  setup.resourceDir = kResourceDir;
  setup.textFont = kTextFont;
  setup.emojiFont = kEmojiFont;
  std::string traceError;
  setup.listen = [page, &o, &traceError](Engine& engine) {
    if (!o.trace) return;
    // Every trace line goes to the console, as the desktop writes it to its file.
    page->trace = TraceWriter::open(
        *o.trace, [&engine] { return std::round(engine.clock().unscaledTime * 1e6) / 1e6; },
        [&engine] { return engine.clock().frameCount; }, &traceError);
    if (page->trace) page->trace->attach(engine.trace());
  };
  setup.warn = [](const std::string& p) { std::cerr << "wumbly: " << p << "\n"; };
  setup.makeDevice = [](Engine& engine) {
    return std::make_unique<WebDevice>(kPersistentDir, &engine.trace());
  };
  setup.makeSettings = [](Engine& engine) {
    return std::make_unique<PersistedSettingsStore>(
        std::string(kPersistentDir) + "/settings.txt",
        [&engine](const std::string& line) { engine.log().write(line); });
  };
  page->app = assembleApp(std::move(setup), &why);
  if (!page->app) return exitWith(why, 1);
  // The device's GPU draws through WebGL; a browser that gives none (blocked,
  // or no GPU it trusts) gets the CPU's drawing, handed to a 2D canvas.
  if (const std::string& refused = page->app->backend()->gpuRefused(); !refused.empty())
    page->app->engine().log().write("The browser gives no WebGL (" + refused + "): drawing on the CPU");
  if (!traceError.empty()) return exitWith("cannot write the trace: " + traceError, 1);
  page->app->setHooks(page);
  onFilesPersisted([page](bool saved, const std::string& w) { page->persisted(saved, w); });
  if (const std::string missing = storageMissing(); !missing.empty()) {
    // The child plays on; what is kept lasts as long as the page.
    page->app->engine().log().write("Nothing is kept after this visit: " + missing);
    page->persisted(false, missing);
  }
  page->motion.start();
  page->firstScene = first;
  if (first == scenes.front())
    page->picturesAhead.assign(firstScenePictures().rbegin(), firstScenePictures().rend());
  // Start-up is several tasks, not one: a phone's processor takes most of a
  // second over it, and a touch or the browser's own work waits behind a
  // task until it ends. The app is put together in this one, the start
  // screen's pictures made one a task, the first scene built in the next, and
  // its first frame drawn in the display frame after.
  emscripten_async_call(loadFirstScene, page, 0);
  return 0;
}
