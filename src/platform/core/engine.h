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
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_out.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/routine_runner.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/trace.h"
#include "platform/core/tweens.h"
#include "platform/input/input.h"
#include "platform/services/device.h"
#include "platform/services/host.h"
#include "platform/services/resources.h"
#include "platform/services/settings_store.h"
#include "platform/ui/screen.h"

namespace wumbly {

class EventSystem;
class PhysicsWorld;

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

  // Services. Replacements are taken before the first scene loads.
  const Clock& clock() const { return clock_; }
  Clock& clock() { return clock_; }
  Input& input() { return input_; }
  TouchTracker& touches() { return tracker_; }
  SettingsStore& settings() { return *settings_; }
  Random& random() { return *random_; }
  Log& log() { return log_; }
  Device& device() { return *device_; }
  Host& host() { return *host_; }
  Resources& resources() { return *resources_; }
  SceneManager& scenes() { return scenes_; }
  Tweens& tweens() { return tweens_; }
  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  AudioOut& audio() { return *audio_; }
  Trace& trace() { return trace_; }
  RoutineRunner& routines() { return routines_; }
  EventSystem& events() { return *events_; }
  void setSettings(std::unique_ptr<SettingsStore> s);
  void setRandom(std::unique_ptr<Random> r) { random_ = std::move(r); }
  void setDevice(std::unique_ptr<Device> d) { device_ = std::move(d); }
  void setHost(std::unique_ptr<Host> h) { host_ = std::move(h); }
  void setResources(std::unique_ptr<Resources> r) { resources_ = std::move(r); }
  void setAudio(std::unique_ptr<AudioOut> a) { audio_ = std::move(a); }
  // Announces an event to the trace listeners.
  void emit(TraceEvent e) const { trace_.emit(e); }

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
    for (Component* c : components_)
      if (!c->destroyed() && c->isActiveAndEnabled())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  // Object by path from the scene root ("Canvas/Board"); null when missing.
  SceneObject* find(const std::string& path) const;
  std::size_t objectCount() const { return objects_.size(); }

  // Frame loop.
  void loadFirstScene(const std::string& name);  // builds it at once
  void runFrame(double realDelta);
  // Real seconds before a frame could change anything without new input: 0
  // while something moves by itself (a tween, a playing animator, live
  // particles, a routine waiting for the next frame, a finger or key held,
  // a start or scene load pending), the time to the next timed wait or
  // delayed call otherwise, infinity when only input can change anything.
  // What components do in update() is not known here, so a loop that sleeps
  // still wakes now and then (see the desktop app).
  double secondsUntilBusy() const;
  // A hook the physics adapter uses for the world step after fixed updates.
  void setPhysicsStep(std::function<void(double)> step) { physicsStep_ = std::move(step); }
  // The loaded scene's 2D physics world, made when a collider or body first
  // needs it; each scene load starts a fresh one.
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
  void dropMessagesForMissingObjects();
  SceneObject& cloneTree(const SceneObject& src, SceneObject* parent, bool root);

  Clock clock_;
  Input input_;
  TouchTracker tracker_;
  Trace trace_;
  Log log_{&trace_};
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<Device> device_;
  std::unique_ptr<Host> host_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<AudioOut> audio_;
  Screen screen_;
  SceneManager scenes_{*this};
  Tweens tweens_{clock_};
  RoutineRunner routines_{clock_};
  std::unique_ptr<EventSystem> events_;
  std::function<void(double)> physicsStep_;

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
