#pragma once
// The engine: the scene tree, the services every component reaches, and the
// frame loop. One frame, in this order:
//
//   1. input        touches for this frame, then UI presses (event system)
//   2. starts       start() of components that became active since last frame
//   3. fixed steps  fixedUpdate() every 0.02 s of scaled time (none at time scale 0),
//                   then the physics world's step and its trigger callbacks
//                   (when the scene has a world)
//   4. updates      update() of every active component, in creation order
//   5. routines     timed sequences and delayed calls whose waits ended
//   6. tweens       value and rectangle tweens
//   7. end of frame routines waiting for the end of the frame
//   8. cleanup      deferred destruction, then a requested scene load; host
//                   messages for objects that are not there are dropped
//
// Drawing happens after the frame, in the backend. Between frames a window
// loop may sleep for as long as secondsUntilBusy() says nothing happens by
// itself, waking early for input.
//
// This header is light on purpose (about 80 files include it): services are
// declared, not defined, here. A file includes the header of each service it
// uses ("platform/core/log.h", "platform/services/settings_store.h" ...).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/clock.h"

namespace wumbly {

class AudioOut;
class Component;
class Device;
class EventSystem;
class Host;
class Input;
class Log;
class PhysicsWorld;
class Random;
class Resources;
class SceneManager;
class SceneObject;
class Screen;
class SettingsStore;
class TouchTracker;
class Trace;
class Tweens;
class RoutineRunner;
struct TraceEvent;

class Engine {
 public:
  struct Config {
    int width = 1920, height = 1080;
    std::uint64_t seed = 1;
  };
  explicit Engine(Config config);
  Engine() : Engine(Config{}) {}
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Services. The engine makes none that reaches outside the process: the
  // device, the host and the settings store are handed in (setDevice,
  // setHost, setSettings) before the first scene loads, by the headless
  // runtime, the app's assembly or a test. Until then only the clock, input,
  // log, trace, random, scenes, tweens, routines, screen, the silent sound
  // and the empty resources are there. Replacements are taken before the
  // first scene loads.
  const Clock& clock() const { return clock_; }
  Clock& clock() { return clock_; }
  Input& input();
  const Input& input() const;
  TouchTracker& touches();
  SettingsStore& settings();
  Random& random();
  Log& log();
  Device& device();
  Host& host();
  Resources& resources();
  SceneManager& scenes();
  const SceneManager& scenes() const;
  Tweens& tweens();
  Screen& screen();
  const Screen& screen() const;
  AudioOut& audio();
  Trace& trace();
  RoutineRunner& routines();
  EventSystem& events();
  void setSettings(std::unique_ptr<SettingsStore> s);
  void setDevice(std::unique_ptr<Device> d);
  void setHost(std::unique_ptr<Host> h);
  void setResources(std::unique_ptr<Resources> r);
  void setAudio(std::unique_ptr<AudioOut> a);
  // Announces an event to the trace listeners.
  void emit(TraceEvent e) const;

  // Objects.
  SceneObject& create(std::string name, SceneObject* parent = nullptr);
  // Deep copy of `prototype` with its components, named "<name>(Clone)".
  // The copy is active when the prototype is; `parent` null makes it a root.
  SceneObject& instantiate(const SceneObject& prototype, SceneObject* parent = nullptr);
  const std::vector<SceneObject*>& roots() const { return roots_; }
  void keepAcrossLoads(SceneObject& root);
  // Finds the first active-and-enabled component of type T in the loaded scenes.
  template <class T>
  T* findFirstActive() const {
    return static_cast<T*>(firstActive([](Component* c) { return dynamic_cast<T*>(c) != nullptr; }));
  }
  // Object by path from the scene root ("Canvas/Board"); null when missing.
  SceneObject* find(const std::string& path) const;
  std::size_t objectCount() const { return objects_.size(); }

  // Frame loop.
  void loadFirstScene(const std::string& name);  // builds it at once
  void runFrame(double realDelta);
  // Tells every started, active component that the app goes out of sight
  // (or comes back); between frames.
  void applicationPaused(bool paused);
  // Real seconds before a frame could change anything without new input: 0
  // while something moves by itself (a tween, a playing animator, live
  // particles, a routine waiting for the next frame, a finger or key held,
  // a start or scene load pending), the time to the next timed wait or
  // delayed call otherwise, infinity when only input can change anything.
  // What components do in update() is not known here, so a loop that sleeps
  // still wakes now and then (see the desktop app).
  double secondsUntilBusy() const;
  // The loaded scene's 2D physics world, made when a collider or body first
  // needs it; each scene load starts a fresh one. The engine steps it after
  // each round of fixed updates.
  PhysicsWorld& physics();
  PhysicsWorld* physicsIfAny() const { return physics_.get(); }

 private:
  friend class SceneObject;
  friend class Component;
  void registerComponent(Component* c);
  void queueStart(Component* c);
  void runStarts();
  void runFixedSteps();
  void runUpdates();
  void cleanup();
  void destroyNow(SceneObject& obj);
  void free(SceneObject& obj);
  void applyLoad();
  // Host messages no component will take, and those too large, go with one log line.
  void dropUnreceivedMessages();
  SceneObject& cloneTree(const SceneObject& src, SceneObject* parent, bool root);
  Component* firstActive(bool (*matches)(Component*)) const;

  Clock clock_;
  // The services and subsystems, defined in engine.cpp.
  struct Parts;
  std::unique_ptr<Parts> parts_;

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<SceneObject*> roots_;
  std::vector<Component*> components_;  // creation order
  std::vector<Component*> startQueue_;
  bool destroyPending_ = false;
  bool inFrame_ = false;
  // Last: it goes first, after every object (and so every body) has gone.
  std::unique_ptr<PhysicsWorld> physics_;
};

}  // namespace wumbly
