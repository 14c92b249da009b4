#pragma once
// Behaviour attached to a scene object. The engine calls, in this order:
// awake (the first time the object is active in the hierarchy), onEnable,
// start (once, before the component's first update), then every frame
// update / fixedUpdate, onDisable when the object or component turns off,
// and onDestroy when the object is destroyed (at the end of the frame).
#include <functional>
#include <memory>
#include <string>

#include "platform/core/routine.h"
#include "platform/core/weak_ref.h"

namespace wumbly {

class Engine;
class SceneObject;
class Collider;
struct Clock;
class Input;
class SettingsStore;
class Random;
class Log;
class Device;
class Host;
class Resources;
class SceneManager;
class Tweens;
class Screen;
class AudioOut;

class Component {
 public:
  virtual ~Component();

  SceneObject& object() const { return *object_; }
  Engine& engine() const { return *engine_; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool destroyed() const { return destroyed_; }
  Weak<Component> weak() const { return {const_cast<Component*>(this), life_}; }

  // Services of this component's engine.
  const Clock& time() const;
  Input& input() const;
  SettingsStore& settings() const;
  Random& random() const;
  Log& log() const;
  Device& device() const;
  Host& host() const;
  Resources& resources() const;
  SceneManager& scenes() const;
  Tweens& tweens() const;
  Screen& screen() const;
  AudioOut& audio() const;

  // Timed sequences by name; they stop when this object is deactivated or destroyed.
  void startRoutine(std::string name, Routine routine);
  void stopRoutine(const std::string& name);
  bool routineRunning(const std::string& name) const;
  // Runs `fn` once after `delay` scaled seconds, like a routine named `name`.
  void invoke(std::string name, double delay, std::function<void()> fn);

  // Deep copy for templates; see ComponentOf.
  virtual std::unique_ptr<Component> clone() const = 0;
  // True while it changes what is drawn by itself, frame after frame, with
  // no input and no timed wait behind it (a playing animation, live
  // particles): the frame loop must not sleep meanwhile.
  virtual bool animating() const { return false; }
  // True for a component that takes its object's host messages (the
  // advertising manager): messages for an object without one are dropped.
  virtual bool takesHostMessages() const { return false; }

 protected:
  Component() = default;
  Component(const Component&);  // copies settings, not identity or lifecycle state
  Component& operator=(const Component&) = delete;

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onDestroy() {}
  // The app goes out of sight (true: a hidden tab, a phone's home key) or
  // comes back (false). What is kept only after a pause is kept now: the
  // system may end a hidden app without another frame.
  virtual void onApplicationPause(bool /*paused*/) {}

 private:
  friend class SceneObject;
  friend class Engine;
  friend class PhysicsWorld;  // delivers onTriggerEnter
  SceneObject* object_ = nullptr;
  Engine* engine_ = nullptr;
  std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // onEnable ran and onDisable has not yet
  bool destroyed_ = false;
  bool startQueued_ = false;
};

// Gives a component its clone() by copy construction:
//   class Card : public ComponentOf<Card> { ... };
template <class T>
class ComponentOf : public Component {
 public:
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<T>(static_cast<const T&>(*this));
  }
};

}  // namespace wumbly
