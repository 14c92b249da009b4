#pragma once
// Steps an engine, windowed or not: frames with a fixed step (or the real
// time a window's loop gives it), touches in screen pixels, and objects
// tapped by unique path (core/scene_paths.h). The app runs every engine
// through one, and so do tests and the automation (--seconds, --script).
//
// It hands its engine the stand-ins of a run that leaves no trace outside
// the process: settings in memory, the recording device with a data directory
// of its own (made for the runner and removed with it), and the recording
// host. Whoever wants others (the app's assembly, a test) replaces them
// before the first scene loads.
//
// Coordinates here are screen pixels from the TOP-LEFT corner, y down, as in
// a screenshot; the engine's input is converted to its lower-left origin.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/core/scene_paths.h"
#include "platform/ui/screen_rect.h"

namespace wumbly {

class EngineRunner {
 public:
  static constexpr double kStep = 1.0 / 60;

  explicit EngineRunner(Engine::Config config = {});
  ~EngineRunner();
  EngineRunner(const EngineRunner&) = delete;
  EngineRunner& operator=(const EngineRunner&) = delete;
  Engine& engine() { return *engine_; }
  double time() const;  // game time run so far (real seconds of frames)
  int frame() const { return frames_; }

  // Registers scenes on engine().scenes() first, then:
  void start(const std::string& scene) { engine_->loadFirstScene(scene); }
  void step(double dt = kStep);
  // Runs frames of `dt` until `seconds` more have passed.
  void advance(double seconds, double dt = kStep);

  // Touch input, top-left pixels.
  void down(int finger, Vec2 p);
  void move(int finger, Vec2 p);
  void up(int finger, Vec2 p);
  void cancel(int finger);
  // Down now, a frame, up, a frame: a complete press and release.
  void tap(Vec2 p);
  // Taps the centre of the object's screen rectangle; false if there is no such object.
  bool tap(const std::string& uniquePath);

  Vec2 toEngine(Vec2 topLeft) const;
  Vec2 toScreen(Vec2 engineP) const;

 private:
  std::filesystem::path ownDir_;  // the stand-in device's data directory
  std::unique_ptr<Engine> engine_;
  double time_ = 0;
  int frames_ = 0;
};

}  // namespace wumbly
