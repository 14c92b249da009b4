#include "app/app.h"

#include "app/desktop_reward_video.h"
#include "app/key_input.h"
#include "app/scene_list.h"
#include "app/turn_sign.h"
#include "assets/asset_registry.h"
#include "platform/core/engine.h"
#include "platform/core/failure.h"
#include "platform/core/process_state.h"
#include "platform/core/trace.h"
#include "platform/input/input.h"
#include "platform/runner/engine_runner.h"
#include "platform/runner/recording_device.h"
#include "platform/runner/recording_host.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/ttf_text_rasterizer.h"
#include "platform/services/settings_store.h"
#include "platform/ui/screen.h"

namespace wumbly {

namespace {

// How often, within a scene, the pictures nothing holds are let go.
constexpr double kReleaseSeconds = 10;
// How much of the canvas's shorter side the turn sign takes.
constexpr float kTurnSignShare = 0.6f;

void addScenes(const AppSetup& setup, SceneManager& scenes) {
  if (setup.scenes)
    setup.scenes(scenes);
  else
    registerScenes(scenes);
}

}  // namespace

std::unique_ptr<App> assembleApp(AppSetup setup, std::string* why) {
  // Every start is a fresh process as far as the app can tell, also the
  // monkey's every run and each launch of a test.
  resetProcessState();
  std::unique_ptr<App> app(new App());
  Engine::Config config;
  config.width = setup.width;
  config.height = setup.height;
  config.seed = setup.seed;
  app->runtime_ = std::make_unique<EngineRunner>(config);
  Engine& engine = app->runtime_->engine();
  if (setup.listen) setup.listen(engine);
  if (setup.quietLog) engine.log().setSink([](const std::string&) {});
  addScenes(setup, engine.scenes());

  // Fonts and pictures first: they are what a missing package breaks.
  const bool screen = setup.screen != AppSetup::Screen::None;
  app->text_ = setup.text;
  if (!app->text_ && (screen || !setup.resources)) {
    app->ownText_ =
        std::make_unique<TtfTextRasterizer>(&engine.log(), TtfFontFiles{setup.textFont, setup.emojiFont});
    if (setup.warn)
      for (const std::string& p : app->ownText_->problems()) setup.warn(p);
    app->text_ = app->ownText_.get();
  }
  if (setup.resources) {
    engine.setResources(std::move(setup.resources));
  } else {
    auto registry = std::make_unique<AssetRegistry>(setup.resourceDir, app->text_, &engine.log());
    registerGameAssets(*registry);
    if (!setup.pictureCache.empty()) {
      // Pictures drawn once are read from then on, in this run and the next;
      // those the build baked are read from the start.
      auto cache = std::make_unique<PictureDiskCache>(
          setup.pictureCache, PictureDiskCache::recipesStamp(),
          setup.resourceDir.empty() ? setup.resourceDir : setup.resourceDir / "pictures");
      cache->forgetOtherBuilds(7);
      registry->setDiskCache(std::move(cache));
    }
    app->assets_ = registry.get();
    // After each scene load the pictures only earlier scenes showed are let go.
    App* self = app.get();
    engine.trace().listen([self](const TraceEvent& ev) {
      if (ev.kind != "scene") return;
      self->sceneLoaded_ = true;
      self->scene_ = ev.text("name");
    });
    engine.setResources(std::move(registry));
  }

  if (screen) {
    SdlBackend::Config bc;
    bc.headless = setup.screen == AppSetup::Screen::Offscreen;
    bc.width = setup.width;
    bc.height = setup.height;
    bc.sizedByPage = setup.sizedByPage;
    bc.turnable = setup.turnsScreen;
    std::string error;
    app->backend_ = SdlBackend::create(bc, &error);
    if (!app->backend_) {
      return failNull(why, error);
    }
  }
  app->window_ = setup.screen == AppSetup::Screen::Window;
  if (app->backend_ && !setup.turnsScreen && !setup.scenes) {
    // The games that lay out on any shape say so in their menu entry; the
    // start screen, the menu and the parents' area all do.
    for (const MenuEntry& entry : menuEntries())
      if (!entry.keepsOrientation) app->landscapeOnly_.insert(entry.scene);
  }

  // Services: what the device, settings, host and sound are here.
  std::unique_ptr<Device> device;
  if (setup.makeDevice)
    device = setup.makeDevice(engine);
  else if (app->window_)
    device = std::make_unique<SdlDevice>(setup.dataDir, &engine.trace());
  else
    device = std::make_unique<RecordingDevice>(setup.dataDir, &engine.trace(), setup.language);
  Device& deviceRef = *device;
  engine.setDevice(std::move(device));
  if (setup.makeSettings)
    engine.setSettings(setup.makeSettings(engine));
  else
    engine.setSettings(std::make_unique<FileSettingsStore>(
        setup.dataDir / "settings.txt", [&engine](const std::string& line) { engine.log().write(line); }));
  auto host = std::make_unique<DesktopHost>(deviceRef, &engine.trace());
  if (!setup.platform.empty()) host->staticFields["platformName"] = setup.platform;
  DesktopRewardVideo::install(engine, *host);
  engine.setHost(std::move(host));

  app->keys_ = std::make_unique<KeyInput>(engine);
  if (SdlBackend* backend = app->backend_.get()) {
    // A window's sound device opens after its first frame is shown (start()):
    // finding one (ALSA, PulseAudio) takes a tenth of a second the child
    // would otherwise spend looking at an empty window.
    if (!app->window_) app->openAudio();
    backend->setTextRasterizer(app->text_);
    backend->attach(engine);
    app->keys_->onFullScreen = [backend] { backend->toggleFullScreen(); };
  }
  return app;
}

std::vector<std::string> appSceneNames() {
  EngineRunner rt;
  SceneManager& scenes = rt.engine().scenes();
  addScenes(AppSetup{}, scenes);
  std::vector<std::string> names;
  for (int i = 0; i < scenes.count(); ++i) names.push_back(scenes.nameAt(i));
  return names;
}

App::~App() {
  // The keys and the engine go before the window they drew into, the fonts last.
  keys_.reset();
  runtime_.reset();
  backend_.reset();
}

Engine& App::engine() {
  return runtime_->engine();
}

void App::start(const std::string& scene) {
  loadFirstScene(scene);
  drawFirstFrame();
  openWindowSound();
}

void App::loadFirstScene(const std::string& scene) {
  runtime_->start(scene);
  drawn_ = false;
  if (hooks_) hooks_->afterFrame(*this);
}

void App::drawFirstFrame() {
  // The first frame is always drawn, off screen too.
  if (backend_ && !drawn_) draw();
}

void App::openWindowSound() {
  if (window_) openAudio();
}

void App::openAudio() {
  std::string why;
  engine().setAudio(backend_->openAudio(&why));
  if (!why.empty()) engine().log().write("sound off: " + why);
}

App::Step App::step(double seconds) {
  Engine& e = engine();
  shown_ = false;
  if (backend_) {
    for (const SdlBackend::KeyEvent& k : backend_->pollEvents())
      k.down ? keys_->press(k.name) : keys_->release(k.name);
    if (backend_->closeRequested()) e.device().quit();
  }
  if (e.device().quitRequested()) return Step::Ended;
  if (hooks_ && !hooks_->beforeFrame(*this)) return Step::Ended;
  const bool waiting = waitingForTurn();
  if (waiting) {
    // The game keeps its state and its clock until it can be seen again;
    // what fingers did on the sign is nothing it should answer.
    e.touches().frame();
  } else {
    keys_->applyAxes();
    runtime_->step(seconds);
  }
  if (e.device().quitRequested()) return Step::Ended;
  drawn_ = false;
  if (hooks_ && !hooks_->afterFrame(*this)) return Step::Ended;
  if (window_ && waiting) {
    // The sign is drawn once for each size of the canvas: a still sign costs nothing.
    const std::pair<int, int> size{e.screen().width(), e.screen().height()};
    if (!drawn_ && signSize_ != size) draw();
    if (drawn_) signSize_ = size;
    shown_ = drawn_;
  } else if (window_) {
    signSize_ = {};
    shown_ = drawn_ || backend_->drawIfChanged(e);
  }
  sinceRelease_ += seconds;
  if (assets_ && (sceneLoaded_ || sinceRelease_ >= kReleaseSeconds)) {
    // After the frame is drawn, when what the new scene shows is held by it
    // and what the old one showed by nothing; and now and then within a
    // scene, for the pages turned past and the pictures shown once.
    assets_->releaseUnused();
    sinceRelease_ = 0;
  }
  sceneLoaded_ = false;
  return Step::Running;
}

void App::draw(Picture* capture) {
  if (!backend_) return;
  if (waitingForTurn()) {
    if (!turnSign_) turnSign_ = turnSignPicture();
    backend_->drawAlone(turnSign_, kTurnSignShare, capture);
  } else {
    backend_->draw(engine(), capture);
  }
  drawn_ = true;
}

bool App::waitingForTurn() const {
  return landscapeOnly_.count(scene_) && waitsForTurn(runtime_->engine().screen());
}

}  // namespace wumbly
