#pragma once
// What the shell's tests share: resources that answer every path with an
// asset named after it, a record of what the app did (scenes, sounds, log
// lines, addresses), and "runs" of the app that share one settings file, as
// successive launches on one device do.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/ad_empty.h"
#include "app/app.h"
#include "platform/core/engine.h"
#include "platform/core/process_state.h"
#include "platform/core/scene_object.h"
#include "platform/core/trace.h"
#include "platform/runner/engine_runner.h"
#include "platform/runner/recording_device.h"
#include "platform/scratch_dir.h"
#include "platform/services/resources.h"
#include "platform/services/settings_store.h"
#include "platform/ui/ui.h"
#include "shell/game_helper.h"
#include "shell/main_menu.h"
#include "shell/shell_scenes.h"

namespace wumbly::testing {

// Every picture and clip exists and carries its path as its name, so a test
// can tell which one a screen used.
class NamedResources : public Resources {
 public:
  PictureRef picture(const std::string& path) override {
    auto p = std::make_shared<Picture>(path, 4, 4);
    return p;
  }
  SoundClip clip(const std::string& path) override {
    auto c = std::make_shared<ClipData>();
    c->name = path;
    c->samples.assign(441, 0.f);
    return c;
  }
  SceneObject* loadTemplate(Engine&, const std::string&) override { return nullptr; }
};

// A stand-in advertising manager that counts what it was asked.
class CountingAds : public AdEmpty {
 public:
  void ADShowChaPing() override { ++chaPing; }
  void ADShowNative(bool apply) override { native.push_back(apply); }
  int chaPing = 0;
  std::vector<bool> native;
};

// One launch of the app.
class AppRun {
 public:
  // The app as the desktop assembles it, with the shell's scenes only and
  // no screen; lines still reach the trace.
  explicit AppRun(const std::filesystem::path& dataDir, SystemLanguage language = SystemLanguage::English)
      : app_(assemble(dataDir, language, events)) {}

  EngineRunner& rt() { return app_->runtime(); }
  Engine& engine() { return app_->engine(); }
  RecordingDevice& device() { return static_cast<RecordingDevice&>(engine().device()); }
  void start(const std::string& scene) { rt().start(scene); }

  SceneObject* find(const std::string& path) { return findByUniquePath(engine(), path); }
  bool active(const std::string& path) {
    SceneObject* o = find(path);
    return o && o->activeInHierarchy();
  }
  void tap(const std::string& path) { ASSERT_TRUE(rt().tap(path)) << "no object " << path; }
  MainMenu& menu() {
    auto* m = engine().findFirstActive<MainMenu>();
    EXPECT_NE(m, nullptr);
    return *m;
  }
  int setting(const std::string& key) { return engine().settings().getInt(key, -999); }

  // Facts of one kind, by one field, oldest first.
  std::vector<std::string> seen(const std::string& kind, const std::string& field) const {
    std::vector<std::string> out;
    for (auto& ev : events)
      if (ev.kind == kind) out.push_back(ev.text(field));
    return out;
  }
  std::vector<std::string> scenesLoaded() const { return seen("scene", "name"); }
  std::vector<std::string> sounds() const { return seen("sound", "clip"); }
  std::vector<std::string> logLines() const { return seen("log", "text"); }
  void forget() { events.clear(); }

  std::vector<TraceEvent> events;

 private:
  static std::unique_ptr<App> assemble(const std::filesystem::path& dataDir, SystemLanguage language,
                                       std::vector<TraceEvent>& events) {
    AppSetup setup;
    setup.width = 1920;
    setup.height = 1080;
    setup.screen = AppSetup::Screen::None;
    setup.dataDir = dataDir;
    setup.language = language;
    setup.quietLog = true;
    setup.listen = [&events](Engine& e) {
      e.trace().listen([&events](const TraceEvent& ev) { events.push_back(ev); });
    };
    setup.scenes = [](SceneManager& scenes) { addShellScenes(scenes); };
    setup.resources = std::make_unique<NamedResources>();
    return assembleApp(std::move(setup));
  }
  std::unique_ptr<App> app_;
};

// Each test starts as a freshly installed app in a fresh process.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override { freshProcess(); }
  void TearDown() override { resetProcessState(); }

  // A new process on the same device: statics back to their first values,
  // the settings file kept.
  static void freshProcess() { resetProcessState(); }
  std::unique_ptr<AppRun> launch(SystemLanguage language = SystemLanguage::English) {
    freshProcess();
    return std::make_unique<AppRun>(dir_.path(), language);
  }
  // Settings as a previous launch left them.
  void stored(const std::string& key, int value) {
    FileSettingsStore(dir_.path() / "settings.txt").setInt(key, value);
  }

  ScratchDir dir_;
};

inline float alphaOf(AppRun& app, const std::string& path) {
  SceneObject* o = app.find(path);
  if (!o) return -1;
  auto* raw = o->get<RawImage>();
  return raw ? raw->color.a : -1;
}

}  // namespace wumbly::testing
