// The one assembly of the app and its frame step, as a driver that owns time
// meets them: the services it is given, the step's order with its hooks, and
// the end of the app.
#include "app/app.h"

#include <gtest/gtest.h>

#include "app/key_input.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/runner/engine_runner.h"
#include "platform/runner/recording_device.h"
#include "platform/runner/recording_host.h"
#include "platform/scratch_dir.h"
#include "platform/services/settings_store.h"
#include "platform/ui/screen.h"
#include "shell/shell_fixture.h"

namespace wumbly::testing {
namespace {

// Counts what the app asked of it and stops where told.
class Probe : public AppHooks {
 public:
  // Counts itself in before reading or comparing, so the first call is number 1: with stopBefore
  // at 2 the first frame is let through and the second call answers false.
  bool beforeFrame(App& app) override {
    ++before;
    framesSeenBefore = app.engine().clock().frameCount;
    return before != stopBefore;
  }
  bool afterFrame(App& app) override {
    ++after;
    framesSeenAfter = app.engine().clock().frameCount;
    return after != stopAfter;
  }
  // The counts are at least 1 by the time they are compared, so a stop of -1 never matches and the
  // probe lets the app run on.
  int before = 0, after = 0, stopBefore = -1, stopAfter = -1;
  // -1 marks a hook that was never called, since 0 is a real frame count before the first frame.
  long framesSeenBefore = -1, framesSeenAfter = -1;
};

class AppTest : public ::testing::Test {
 protected:
  std::unique_ptr<App> assemble(std::function<void(AppSetup&)> adjust = {}) {
    AppSetup setup;
    setup.screen = AppSetup::Screen::None;
    setup.dataDir = dir_.path();
    setup.quietLog = true;
    setup.resources = std::make_unique<NamedResources>();
    setup.scenes = [](SceneManager& scenes) { scenes.add("Still", [](Engine& e) { e.create("Thing"); }); };
    // Runs after the defaults above, so a test's change wins over them; without an argument the
    // function is empty, tests false and is skipped.
    if (adjust) adjust(setup);
    std::string why;
    auto app = assembleApp(std::move(setup), &why);
    EXPECT_NE(app, nullptr) << why;
    return app;
  }
  // A member of the fixture outlives the locals of a test's body, so the directory is still there
  // while an app is being destroyed.
  ScratchDir dir_;
};

TEST_F(AppTest, TheAssemblyGivesTheEngineTheAppsServicesInItsDataDirectory) {
  auto app = assemble([](AppSetup& s) {
    s.width = 800;
    s.height = 600;
    s.platform = "OPPO";
    s.language = SystemLanguage::Chinese;
  });
  Engine& e = app->engine();
  EXPECT_EQ(e.screen().width(), 800);
  EXPECT_EQ(e.screen().height(), 600);
  EXPECT_EQ(e.device().dataDirectory(), dir_.path());
  EXPECT_EQ(e.device().systemLanguage(), SystemLanguage::Chinese);
  EXPECT_EQ(e.host().staticField("platformName"), "OPPO");
  EXPECT_NE(dynamic_cast<DesktopHost*>(&e.host()), nullptr) << "the desktop host, with its stand-in video";
  e.settings().setInt("LANGUAGE", 3);
  // A second store opened on the same path sees 3 only if the value has already reached the file
  // while the app is still running; a missing file would give the fallback, 0.
  EXPECT_EQ(FileSettingsStore(dir_.path() / "settings.txt").getInt("LANGUAGE", 0), 3)
      << "settings are the data directory's file, as the app's";
  EXPECT_EQ(app->backend(), nullptr) << "no screen asked for, no backend made";
}

TEST_F(AppTest, APlatformHandsInItsOwnDeviceAndSettings) {
  RecordingDevice* made = nullptr;
  auto app = assemble([&made, this](AppSetup& s) {
    s.makeDevice = [&made, this](Engine& e) {
      auto d =
          std::make_unique<RecordingDevice>(dir_.path() / "elsewhere", &e.trace(), SystemLanguage::Spanish);
      // Taken before ownership passes to the caller; moving a unique_ptr leaves the object where
      // it is, so the address can be compared with the engine's device later.
      made = d.get();
      return d;
    };
    s.makeSettings = [](Engine&) { return std::make_unique<MemorySettingsStore>(); };
  });
  EXPECT_EQ(&app->engine().device(), made);
  EXPECT_NE(dynamic_cast<MemorySettingsStore*>(&app->engine().settings()), nullptr);
  app->engine().settings().setInt("LANGUAGE", 2);
  // The setInt just above makes this telling: a file store would have written settings.txt by now,
  // as the test before this one shows.
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "settings.txt")) << "the default store is not made";
  EXPECT_EQ(app->engine().host().staticField("platformName"), "") << "the host still the desktop's";
}

TEST_F(AppTest, AnAssemblyWithoutAListOfScenesHasTheAppsOwn) {
  EXPECT_EQ(appSceneNames().front(), "FirstScene");
  // Clears the list holding "Still" that assemble filled in, since an adjustment runs after the
  // defaults.
  auto app = assemble([](AppSetup& s) { s.scenes = {}; });
  EXPECT_TRUE(app->engine().scenes().has("MainMenu"));
  EXPECT_TRUE(app->engine().scenes().has("Game2_Memory"));
}

TEST_F(AppTest, AStepRunsOneFrameBetweenItsHooksAndEndsWhenTheAppQuits) {
  auto app = assemble();
  Probe probe;
  // Must come before start, which already makes one afterFrame call; hooks set later would miss it
  // and the count below would be 0.
  app->setHooks(&probe);
  app->start("Still");
  EXPECT_EQ(probe.after, 1) << "the files due at time 0 are written after the first scene loads";
  EXPECT_EQ(app->step(0.25), App::Step::Running);
  // The frame count goes up between the two hooks: 0 as beforeFrame reads it, 1 as afterFrame
  // does.
  EXPECT_EQ(probe.framesSeenBefore, 0) << "input is applied before the frame";
  EXPECT_EQ(probe.framesSeenAfter, 1);
  EXPECT_DOUBLE_EQ(app->runtime().time(), 0.25) << "the step covers the seconds its caller gives";

  app->engine().device().quit();
  EXPECT_EQ(app->step(0.25), App::Step::Ended);
  EXPECT_EQ(app->engine().clock().frameCount, 1) << "no frame runs once the app has quit";
}

// Start makes after 1. The first step makes before 1 and after 2, so it runs on. The second makes
// before 2 and stops there, leaving after at 2 and the frame count at 1. The third, with
// stopBefore cleared, runs frame 2 and stops as after reaches 3.
TEST_F(AppTest, AHookEndsTheAppBeforeOrAfterAFrame) {
  auto app = assemble();
  Probe probe;
  probe.stopBefore = 2;
  probe.stopAfter = 3;  // the start's call is the first
  app->setHooks(&probe);
  app->start("Still");
  EXPECT_EQ(app->step(0.1), App::Step::Running);
  EXPECT_EQ(app->step(0.1), App::Step::Ended);
  EXPECT_EQ(app->engine().clock().frameCount, 1) << "a hook that stops before a frame keeps it from running";
  // An end asked for by a hook does not stick: the next step asks the hooks again and can run a
  // frame.
  probe.stopBefore = -1;
  EXPECT_EQ(app->step(0.1), App::Step::Ended) << "after the frame";
  EXPECT_EQ(app->engine().clock().frameCount, 2);
}

TEST_F(AppTest, KeysHeldThroughAStepDriveTheAxes) {
  auto app = assemble();
  app->start("Still");
  app->keys().press("Left");
  app->step(0.1);
  // The key is pressed once and not again, so the step must see it as held; only the sign is
  // checked, leaving the axis's size free.
  EXPECT_LT(app->engine().input().axis("Horizontal"), 0);
  app->keys().release("Left");
  app->step(0.1);
  EXPECT_EQ(app->engine().input().axis("Horizontal"), 0);
}

}  // namespace
}  // namespace wumbly::testing
