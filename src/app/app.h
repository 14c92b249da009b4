#pragma once
// One start of the app, put together in one place for the desktop program,
// the monkey and the tests: the engine with its services (device, settings,
// host, sound, pictures), the scene list, the backend that draws it and the
// keys.
//
// Time belongs to whoever runs the app, never to the app. The desktop's loop
// (which sleeps while the screen is still), the browser's frame callback, the
// monkey and the tests each call step() once a frame, with the seconds that
// frame covers. A step polls the window's events, runs one frame and shows it
// if it changed; it never waits, sleeps or loops, so it fits a callback the
// browser calls at its own pace.
//
//   AppSetup setup;
//   setup.dataDir = dir;
//   std::string why;
//   std::unique_ptr<App> app = assembleApp(std::move(setup), &why);  // null: `why` says what failed
//   app->start("FirstScene");
//   while (app->step(1.0 / 60) == App::Step::Running) {
//     // pace: app->engine().secondsUntilBusy() says how long nothing changes by itself
//   }
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/picture.h"
#include "platform/services/device.h"

namespace wumbly {

class App;
class AssetRegistry;
class Engine;
class EngineRunner;
class KeyInput;
struct Picture;
class Resources;
class SceneManager;
class SdlBackend;
class SettingsStore;
class TextRasterizer;
class TtfTextRasterizer;

struct AppSetup {
  int width = 1280, height = 720;
  std::uint64_t seed = 1;
  // Where frames go: a window (with the desktop's device: its browser,
  // clipboard and pictures folder, and sound), an off-screen surface drawn
  // by the same renderer (the recording device, no sound), or nowhere (tests
  // of logic: no backend at all).
  enum class Screen { Window, Offscreen, None };
  Screen screen = Screen::Offscreen;
  // Holds "settings.txt" and every file the games save; made by the caller.
  std::filesystem::path dataDir;
  // What the host reports as its static field "platformName" ("" for none).
  std::string platform;
  // The system language of the recording device.
  SystemLanguage language = SystemLanguage::English;
  // Log lines then reach only the trace, not stderr.
  bool quietLog = false;
  // Registers the scenes; empty: the app's own list.
  std::function<void(SceneManager&)> scenes;
  // Pictures, clips and templates; null: the app's own registry, reading
  // the baked clips from `resourceDir`.
  std::unique_ptr<Resources> resources;
  std::filesystem::path resourceDir;
  // Where the app's own registry keeps the pictures it drew, to read them
  // next time instead of drawing (a folder per build is made in it); empty:
  // no disk cache, every picture is drawn.
  std::filesystem::path pictureCache;
  // Draws text and emoji; null: the app's own fonts (when something draws),
  // from these files, or as fontconfig finds them when empty.
  TextRasterizer* text = nullptr;
  std::string textFont, emojiFont;
  // Where a platform differs (the browser's device and its persisted
  // settings): made with the engine they serve. Empty: the device the
  // screen implies and "settings.txt" in the data directory.
  std::function<std::unique_ptr<Device>(Engine&)> makeDevice;
  std::function<std::unique_ptr<SettingsStore>(Engine&)> makeSettings;
  // Called with the engine as soon as it exists, before any service can
  // report anything: where a trace writer or a test starts listening.
  std::function<void(Engine&)> listen;
  // Hears what the assembly finds wrong but goes on without (a missing font).
  std::function<void(const std::string&)> warn;
  // The window is a browser page's canvas, sized in device pixels by the
  // page (SdlBackend::Config::sizedByPage).
  bool sizedByPage = false;
  // Whether a scene's orientation request turns the canvas (the desktop's
  // stand-in for a phone that turns). False where it cannot: a landscape
  // game on an upright canvas then waits behind the turn sign.
  bool turnsScreen = true;
};

// What a driver adds around each frame: a script's input, the files a run
// writes at given times. The app calls it from step() in frame order.
class AppHooks {
 public:
  virtual ~AppHooks() = default;
  // Before the frame, after the window's events: input due now. False ends
  // the app before this frame runs.
  virtual bool beforeFrame(App&) { return true; }
  // After the frame, before it is shown (and once after start()). False
  // ends the app; the frame is then not shown.
  virtual bool afterFrame(App&) { return true; }
};

class App {
 public:
  enum class Step { Running, Ended };

  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  Engine& engine();
  EngineRunner& runtime() { return *runtime_; }
  KeyInput& keys() { return *keys_; }
  // Null when the setup asked for no screen.
  SdlBackend* backend() { return backend_.get(); }
  // The app's own registry; null when the setup handed resources in.
  AssetRegistry* assets() { return assets_; }
  TextRasterizer* text() { return text_; }

  // Not owned; stays set until replaced. Set before start().
  void setHooks(AppHooks* hooks) { hooks_ = hooks; }

  // Loads the first scene and draws it (with a backend): start-up is timed
  // to the first frame, and fonts and pictures fail here rather than later.
  void start(const std::string& scene);
  // start() in its three steps, for a host that must hand the thread back
  // between them (a page's tasks): the scene is loaded, its first frame
  // drawn, and then a window's sound opened.
  void loadFirstScene(const std::string& scene);
  void drawFirstFrame();
  void openWindowSound();
  // One frame of `seconds` (see the top of this file). Ended once the app
  // quit, the window was closed or a hook said so; no frame runs after that.
  Step step(double seconds);
  // Draws the current frame now, and with `capture` copies its pixels (a
  // screenshot). A frame drawn so is not drawn again by its step.
  void draw(Picture* capture = nullptr);
  // Whether the last step put a new frame on the window; false when nothing
  // it paints changed (a still screen, which a loop may sleep through).
  bool shown() const { return shown_; }
  // True while the scene waits behind the turn sign for the device to be
  // turned: its clock stands still and touches do not reach it.
  bool waitingForTurn() const;

 private:
  friend std::unique_ptr<App> assembleApp(AppSetup setup, std::string* why);
  App() = default;
  void openAudio();

  // Declared in the order they must outlive each other: the fonts everything
  // draws text with, the window, the engine that draws into it.
  std::unique_ptr<TtfTextRasterizer> ownText_;
  TextRasterizer* text_ = nullptr;
  std::unique_ptr<SdlBackend> backend_;
  std::unique_ptr<EngineRunner> runtime_;
  std::unique_ptr<KeyInput> keys_;
  AssetRegistry* assets_ = nullptr;
  AppHooks* hooks_ = nullptr;
  bool window_ = false;
  bool drawn_ = false;
  bool shown_ = false;
  bool sceneLoaded_ = false;  // since the last step: the registry may let go of pictures
  // Scenes laid out for landscape only, while the canvas cannot turn: they
  // wait behind the turn sign on an upright one. `scene_` is the one shown.
  std::set<std::string> landscapeOnly_;
  std::string scene_;
  PictureRef turnSign_;
  std::pair<int, int> signSize_;  // the canvas size the sign was last shown at
  double sinceRelease_ = 0;       // seconds since it last did
};

// The app, assembled, from fresh process state (resetProcessState): the engine of the setup's size and seed,
// its scenes, pictures, device, settings ("settings.txt" in the data directory), host (the desktop host with
// its stand-in rewarded video), sound and backend. Null, with `why`, when no window or off-screen surface
// could be made.
std::unique_ptr<App> assembleApp(AppSetup setup, std::string* why = nullptr);

// The names of the scenes the app registers, in build order.
std::vector<std::string> appSceneNames();

}  // namespace wumbly
