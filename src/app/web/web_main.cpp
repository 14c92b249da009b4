// wumbly in a browser: the page's program. The address's query takes the
// command line's flags (?seed=3&scene=Game1_Piano&trace=1); the browser's
// frame callback drives the frame step, and a still page sleeps until the
// next touch. See the README's "In the browser".
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/desktop_reward_video.h"
#include "app/key_input.h"
#include "app/page_query.h"
#include "app/scene_list.h"
#include "app/title_scene.h"
#include "app/trace_writer.h"
#include "assets/asset_registry.h"
#include "platform/headless/headless_runtime.h"
#include "platform/headless/recording_host.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/ttf_text_rasterizer.h"
#include "platform/web/persisted_settings_store.h"
#include "platform/web/web_device.h"
#include "platform/web/web_motion.h"
#include "platform/web/web_page.h"

namespace wumbly {
namespace {

// Where the page's packed files land in the program's file system.
constexpr const char* kResourceDir = "/resources";
constexpr const char* kTextFont = "/fonts/text.ttf";
constexpr const char* kEmojiFont = "/fonts/emoji.ttf";
// Longest sleep of a still page between two looks at its scene, as on the desktop.
constexpr double kIdleWakeSeconds = 0.25;
// A tab in the background gets no frames: its first frame back must not
// pretend the whole absence was one frame of game time.
constexpr double kLongestFrame = 0.1;

// Everything the page keeps alive between frames.
struct WebApp {
  explicit WebApp(const Engine::Config& config) : rt(config) {}
  std::unique_ptr<TtfTextRasterizer> text;  // outlives everything that draws text
  HeadlessRuntime rt;
  std::unique_ptr<TraceWriter> trace;
  std::unique_ptr<SdlBackend> backend;
  std::unique_ptr<KeyInput> keys;
  WebMotion motion;
  std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();

  double frame() {
    Engine& engine = rt.engine();
    for (const SdlBackend::KeyEvent& k : backend->pollEvents())
      k.down ? keys->press(k.name) : keys->release(k.name);
    keys->applyAxes();
    // Arrow keys on a keyboard, the device's tilt everywhere else.
    if (motion.hasReading()) engine.input().setAcceleration(motion.acceleration());
    const auto now = std::chrono::steady_clock::now();
    const double real = std::min(kLongestFrame, std::chrono::duration<double>(now - last).count());
    last = now;
    rt.step(real);
    if (backend->drawIfChanged(engine)) {
      pageFrameDrawn();
      return 0;
    }
    return std::max(0.0, std::min(engine.secondsUntilBusy(), kIdleWakeSeconds));
  }
};

int fail(const std::string& message, int code) {
  std::cerr << "wumbly: " << message << "\n";
  showPageMessage(message);
  return code;
}

}  // namespace
}  // namespace wumbly

int main() {
  using namespace wumbly;
  const PageArguments page = pageArguments(pageQuery());
  if (!page.ok()) return fail(page.error, 2);
  const CommandLine cl = parseCommandLine(page.args);
  if (!cl.ok()) return fail(cl.error, 2);
  const Options& o = cl.options;

  int pageWidth = 0, pageHeight = 0;
  pageSize(&pageWidth, &pageHeight);
  Engine::Config config;
  config.width = o.width.value_or(pageWidth);
  config.height = o.height.value_or(pageHeight);
  if (o.seed)
    config.seed = *o.seed;
  else
    config.seed =
        std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) * 0x9e3779b97f4a7c15ull;
  auto* app = new WebApp(config);  // lives as long as the page
  Engine& engine = app->rt.engine();

  if (o.trace) {
    app->trace = std::make_unique<TraceWriter>(
        *o.trace, [&engine] { return std::round(engine.clock().unscaledTime * 1e6) / 1e6; },
        [&engine] { return engine.clock().frameCount; });
    if (!app->trace->ok()) return fail("cannot write the trace: " + app->trace->error(), 1);
    app->trace->attach(engine.trace());
  }

  registerScenes(engine.scenes());
  if (engine.scenes().count() == 0) addTitleScene(engine.scenes());
  const std::string first = o.scene.empty() ? engine.scenes().nameAt(0) : o.scene;
  if (!engine.scenes().has(first)) {
    std::string known;
    for (int i = 0; i < engine.scenes().count(); ++i) known += (i ? ", " : "") + engine.scenes().nameAt(i);
    return fail("no scene \"" + first + "\" (scenes: " + known + ")", 2);
  }

  app->text = std::make_unique<TtfTextRasterizer>(&engine.log(), TtfFontFiles{kTextFont, kEmojiFont});
  for (const std::string& p : app->text->problems()) std::cerr << "wumbly: " << p << "\n";
  auto registry = std::make_unique<AssetRegistry>(kResourceDir, app->text.get(), &engine.log());
  registerGameAssets(*registry);
  engine.setResources(std::move(registry));

  // The browser draws with SDL's software renderer, pixel for pixel what the
  // desktop's headless screenshots show.
  setenv("SDL_RENDER_DRIVER", "software", 1);
  SdlBackend::Config bc;
  bc.width = config.width;
  bc.height = config.height;
  std::string error;
  app->backend = SdlBackend::create(bc, &error);
  if (!app->backend) return fail(error, 1);

  auto device = std::make_unique<WebDevice>(kPersistentDir, &engine.trace());
  Device& deviceRef = *device;
  engine.setDevice(std::move(device));
  engine.setSettings(std::make_unique<PersistedSettingsStore>(
      std::string(kPersistentDir) + "/settings.txt",
      [&engine](const std::string& line) { engine.log().write(line); }));
  auto host = std::make_unique<DesktopHost>(deviceRef, &engine.trace());
  if (!o.platform.empty()) host->staticFields["platformName"] = o.platform;
  DesktopRewardVideo::install(engine, *host);
  engine.setHost(std::move(host));
  std::string audioWhy;
  engine.setAudio(app->backend->openAudio(&audioWhy));
  if (!audioWhy.empty()) engine.log().write("sound off: " + audioWhy);
  app->backend->setTextRasterizer(app->text.get());
  app->backend->attach(engine);
  app->keys = std::make_unique<KeyInput>(engine);
  app->motion.start();

  app->rt.start(first);
  app->backend->draw(engine);
  pageFrameDrawn();
  runFrameLoop([app] { return app->frame(); });
  return 0;
}
