/*
 * Owns the scene tree and the services, and moves both forward one frame at a time. objects_ owns
 * the scene objects, while roots_, components_ and startQueue_ hold raw pointers to them or their
 * components. For that reason destruction is only marked while callbacks run, and cleanup() does
 * the freeing once the passes over components are done. Scene loads are deferred in the same way:
 * a request waits in the scene manager until applyLoad() clears the old roots and runs the new
 * scene's builder.
 */
#include "platform/core/engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <unordered_set>

#include "platform/audio/audio_out.h"
#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/routine_runner.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/trace.h"
#include "platform/core/tweens.h"
#include "platform/input/input.h"
#include "platform/physics/physics_world.h"
#include "platform/services/device.h"
#include "platform/services/empty_resources.h"
#include "platform/services/host.h"
#include "platform/services/settings_store.h"
#include "platform/ui/event_system.h"
#include "platform/ui/screen.h"

namespace wumbly {

// In the order they are made, and go in reverse: the trace outlives the
// log that writes to it, the scenes and routines the services they use.
struct Engine::Parts {
  // The engine is only half built here: its clock_ is ready, being declared before parts_, but
  // parts_ itself is still null. The scene manager may therefore keep the engine reference but not
  // ask it for services while it is constructed.
  Parts(Engine& engine, const Config& config)
      : random(std::make_unique<Random>(config.seed)),
        resources(std::make_unique<EmptyResources>(log)),
        audio(std::make_unique<SilentAudioOut>()),
        scenes(engine),
        tweens(engine.clock_),
        routines(engine.clock_) {}

  Input input;
  TouchTracker tracker;
  Trace trace;
  Log log{&trace};
  // Settings, device and host stay null until handed in; their accessors go through given(), which
  // aborts on null.
  std::unique_ptr<SettingsStore> settings;
  std::unique_ptr<Random> random;
  std::unique_ptr<Device> device;
  std::unique_ptr<Host> host;
  std::unique_ptr<Resources> resources;
  std::unique_ptr<AudioOut> audio;
  Screen screen;
  SceneManager scenes;
  Tweens tweens;
  RoutineRunner routines;
  std::unique_ptr<EventSystem> events;
};

namespace {

// A service nobody handed in is a mistake in the program's assembly, found
// the first time anything asks for it.
template <class T>
T& given(const std::unique_ptr<T>& service, const char* name) {
  if (!service) {
    std::fprintf(stderr, "wumbly: the engine was given no %s (see Engine's services)\n", name);
    std::abort();
  }
  return *service;
}

}  // namespace

Engine::Engine(Config config) : parts_(std::make_unique<Parts>(*this, config)) {
  // Made after parts_ is set, so the event system gets an engine whose services can already be
  // reached.
  parts_->events = std::make_unique<EventSystem>(*this);
  parts_->screen.setSize(config.width, config.height);
}

Input& Engine::input() {
  return parts_->input;
}
const Input& Engine::input() const {
  return parts_->input;
}
TouchTracker& Engine::touches() {
  return parts_->tracker;
}
SettingsStore& Engine::settings() {
  return given(parts_->settings, "settings store");
}
Random& Engine::random() {
  return *parts_->random;
}
Log& Engine::log() {
  return parts_->log;
}
Device& Engine::device() {
  return given(parts_->device, "device");
}
Host& Engine::host() {
  return given(parts_->host, "host");
}
Resources& Engine::resources() {
  return *parts_->resources;
}
SceneManager& Engine::scenes() {
  return parts_->scenes;
}
const SceneManager& Engine::scenes() const {
  return parts_->scenes;
}
Tweens& Engine::tweens() {
  return parts_->tweens;
}
Screen& Engine::screen() {
  return parts_->screen;
}
const Screen& Engine::screen() const {
  return parts_->screen;
}
AudioOut& Engine::audio() {
  return *parts_->audio;
}
Trace& Engine::trace() {
  return parts_->trace;
}
RoutineRunner& Engine::routines() {
  return parts_->routines;
}
EventSystem& Engine::events() {
  return *parts_->events;
}
void Engine::setDevice(std::unique_ptr<Device> d) {
  parts_->device = std::move(d);
}
void Engine::setHost(std::unique_ptr<Host> h) {
  parts_->host = std::move(h);
}
// Must not be null, since resources() dereferences it unchecked; the same holds for setAudio().
// The previous service is freed at once, so references to it must not be kept.
void Engine::setResources(std::unique_ptr<Resources> r) {
  parts_->resources = std::move(r);
}
void Engine::setAudio(std::unique_ptr<AudioOut> a) {
  parts_->audio = std::move(a);
}
void Engine::emit(TraceEvent e) const {
  parts_->trace.emit(e);
}

// Searches in creation order, so the oldest match wins. The type test arrives as a plain function
// pointer, which lets the template in the header stay small and the loop stay here, where
// Component is a complete type.
Component* Engine::firstActive(bool (*matches)(Component*)) const {
  for (Component* c : components_)
    if (!c->destroyed() && c->isActiveAndEnabled() && matches(c)) return c;
  return nullptr;
}

// The teardown runs in the body, while every member still exists, so onDestroy can use the
// services. Roots kept across loads go too.
Engine::~Engine() {
  // Components see their objects go, as in a scene unload.
  for (auto* r : std::vector<SceneObject*>(roots_)) r->destroy();
  cleanup();
}

void Engine::setSettings(std::unique_ptr<SettingsStore> s) {
  // Stored first, because the callback reads lastWriteSaved() through parts_. The store must not
  // be null: onWrite() is called on it right away.
  parts_->settings = std::move(s);
  parts_->settings->onWrite([this](const std::string& key, std::int32_t value) {
    emit(
        {"setting", {{"key", key}, {"value", double(value)}, {"saved", parts_->settings->lastWriteSaved()}}});
  });
}

SceneObject& Engine::create(std::string name, SceneObject* parent) {
  objects_.push_back(std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name))));
  SceneObject& o = *objects_.back();
  o.parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(&o);
  // Done after linking, since whether an object is active depends on its parents as well.
  o.refreshActive();
  return o;
}

SceneObject& Engine::cloneTree(const SceneObject& src, SceneObject* parent, bool root) {
  // Only the top of the copy gets the suffix. Children keep their names, so a path such as
  // "Card(Clone)/Icon" finds the child that was "Card/Icon".
  objects_.push_back(
      std::unique_ptr<SceneObject>(new SceneObject(*this, root ? src.name_ + "(Clone)" : src.name_)));
  SceneObject& o = *objects_.back();
  o.parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(&o);
  // Everything stays inactive while it is assembled, so components wake up
  // with their children already present.
  o.activeSelf_ = false;
  o.localPosition_ = src.localPosition_;
  o.z_ = src.z_;
  o.rotation_ = src.rotation_;
  o.scale_ = src.scale_;
  o.hasRect_ = src.hasRect_;
  o.rect_ = src.rect_;
  o.alpha_ = src.alpha_;
  for (auto& c : src.components_)
    if (!c->destroyed()) {
      auto copy = c->clone();
      Component* raw = copy.get();
      // clone() leaves both pointers null, so they are set before the component is registered and
      // can be reached by the engine's passes.
      raw->object_ = &o;
      raw->engine_ = this;
      o.components_.push_back(std::move(copy));
      registerComponent(raw);
    }
  for (SceneObject* ch : src.children_)
    if (!ch->destroyPending_) cloneTree(*ch, &o, false);
  // Only the flag is restored here. instantiate() refreshes once from the top when the whole tree
  // is in place.
  o.activeSelf_ = src.activeSelf_;
  return o;
}

SceneObject& Engine::instantiate(const SceneObject& prototype, SceneObject* parent) {
  SceneObject& copy = cloneTree(prototype, parent, true);
  // Position as the prototype has it in the world, whatever the new parent.
  if (parent) copy.setPosition(prototype.position());
  // Wake the copy in hierarchy order, parents first, as a scene load would.
  copy.refreshActive();
  return copy;
}

void Engine::keepAcrossLoads(SceneObject& root) {
  // applyLoad() spares kept roots only, so a child has to become a root first.
  if (root.parent_) root.setParent(nullptr);
  root.kept_ = true;
}

SceneObject* Engine::find(const std::string& path) const {
  // For "Canvas/Board" slash is 6, head is "Canvas" and "Board" is looked up below it. Without a
  // slash, head is the whole path. The first live root with the name decides: if it lacks the
  // child, later roots of the same name are not tried.
  const auto slash = path.find('/');
  const std::string head = path.substr(0, slash);
  for (SceneObject* r : roots_)
    if (!r->destroyPending_ && r->name_ == head)
      return slash == std::string::npos ? r : r->find(std::string_view(path).substr(slash + 1));
  return nullptr;
}

PhysicsWorld& Engine::physics() {
  if (!physics_) physics_ = std::make_unique<PhysicsWorld>(*this);
  return *physics_;
}

void Engine::registerComponent(Component* c) {
  components_.push_back(c);
}

void Engine::queueStart(Component* c) {
  c->startQueued_ = true;
  startQueue_.push_back(c);
}

void Engine::runStarts() {
  // start() may create objects whose components start in this same pass.
  while (!startQueue_.empty()) {
    std::vector<Component*> batch;
    // The batch is taken out first because start() may push to startQueue_, which would invalidate
    // a loop over it.
    batch.swap(startQueue_);
    for (Component* c : batch) {
      c->startQueued_ = false;
      // An earlier start() in the batch may have destroyed this component or switched it off. The
      // queued mark is already cleared, so one that is skipped can be queued again later.
      if (c->destroyed_ || c->started_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      c->start();
    }
  }
}

void Engine::runFixedSteps() {
  if (clock_.timeScale <= 0) return;
  // Each fixed step covers fixedDeltaTime of scaled time.
  while (clock_.fixedTime + clock_.fixedDeltaTime <= clock_.time + 1e-9) {
    // With steps of 0.02, fixedTime 0 and time 0.05, this runs at 0.02 and 0.04 and leaves 0.01
    // for later frames. The small tolerance above keeps rounding in the repeated sums from
    // delaying a step that is due.
    clock_.fixedTime += clock_.fixedDeltaTime;
    const std::size_t n = components_.size();
    // Indexed, not iterated: a callback may create components, and the growing vector would
    // invalidate iterators.
    for (std::size_t i = 0; i < n; ++i) {
      Component* c = components_[i];
      if (c->started_ && !c->destroyed_ && c->isActiveAndEnabled()) c->fixedUpdate();
    }
    if (physics_) physics_->step(clock_.fixedDeltaTime);
  }
}

void Engine::runUpdates() {
  // Components created during this pass wait for the next frame.
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c->started_ && !c->destroyed_ && c->isActiveAndEnabled()) c->update();
  }
}

void Engine::applicationPaused(bool paused) {
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c->started_ && !c->destroyed_ && c->isActiveAndEnabled()) c->onApplicationPause(paused);
  }
}

// Builds the scene without waiting for the end of a frame. The start() calls of its components
// come with the first runFrame().
void Engine::loadFirstScene(const std::string& name) {
  parts_->scenes.load(name);
  applyLoad();
}

void Engine::runFrame(double realDelta) {
  inFrame_ = true;
  // A negative delta counts as 0 and a long stall as maximumDeltaTime at most, which limits how
  // many fixed steps have to be caught up. The unscaled clock uses the limited step too, so it
  // falls behind real time after a stall.
  const double step = std::clamp(realDelta, 0.0, clock_.maximumDeltaTime);
  clock_.frameCount++;
  clock_.unscaledDeltaTime = step;
  clock_.unscaledTime += step;
  // At time scale 0.5 a step of 0.04 moves scaled time by 0.02; at 0 scaled time stands still
  // while unscaled time goes on.
  clock_.deltaTime = step * clock_.timeScale;
  clock_.time += clock_.deltaTime;

  parts_->input.setTouches(parts_->tracker.frame());
  parts_->events->process();
  runStarts();
  runFixedSteps();
  // A second round, so that components switched on by a fixed step or a trigger callback have
  // started before the updates below.
  runStarts();
  runUpdates();
  parts_->routines.resumeDue();
  parts_->tweens.advance();
  parts_->routines.resumeEndOfFrame();
  cleanup();
  applyLoad();
  // After the load, so messages are judged against the components of the new scene.
  dropUnreceivedMessages();
  inFrame_ = false;
}

void Engine::dropUnreceivedMessages() {
  // Tested directly, because host() would abort when none was handed in.
  if (!parts_->host) return;
  // The receivers are gathered only when a message is waiting.
  std::unordered_set<std::string> receivers;
  bool gathered = false;
  auto receives = [&](const std::string& object) {
    if (!gathered) {
      gathered = true;
      // Receivers are known by object name, and inactive ones count too: only destroyed components
      // are left out.
      for (const Component* c : components_)
        if (!c->destroyed_ && c->takesHostMessages()) receivers.insert(c->object().name());
    }
    return receivers.count(object) > 0;
  };
  const DroppedMessages dropped = parts_->host->dropMessages(receives);
  if (dropped.empty()) return;
  // One line a frame, however many came.
  std::string line = "host: dropped ";
  // One unreceived and two oversized messages give "1 message for objects ...", then ", and 2
  // messages over ..." in the same line.
  auto messages = [](std::size_t n) { return std::to_string(n) + (n == 1 ? " message" : " messages"); };
  if (!dropped.unreceived.empty())
    line += messages(dropped.unreceived.size()) +
            " for objects that are not there or take no messages (the first: " +
            dropped.unreceived.front().method + " to \"" + dropped.unreceived.front().object + "\")";
  if (dropped.oversized > 0)
    line += (dropped.unreceived.empty() ? "" : ", and ") + messages(dropped.oversized) + " over " +
            std::to_string(kMaxHostMessageBytes) + " bytes";
  log().write(line);
}

double Engine::secondsUntilBusy() const {
  // Work the next frame would do at once, so there is no time to sleep.
  if (!startQueue_.empty() || destroyPending_ || parts_->scenes.pending_ || parts_->tweens.count() > 0)
    return 0;
  // A finger down or a touch still to be reported as ended, or an axis held.
  if (parts_->tracker.anyDown() || parts_->input.touchCount() > 0) return 0;
  for (const char* axis : {"Horizontal", "Vertical"})
    if (parts_->input.axis(axis) != 0) return 0;
  for (const Component* c : components_)
    if (!c->destroyed_ && c->started_ && c->animating() && c->isActiveAndEnabled()) return 0;
  return parts_->routines.secondsUntilDue();
}

void Engine::destroyNow(SceneObject& obj) {
  // Children first see their own end, then the parent.
  obj.destroyPending_ = true;
  const bool wasActive = obj.activeInHierarchy_;
  // Cleared before the callbacks, so the object already counts as inactive in onDisable; wasActive
  // remembers whether onDisable is due at all.
  obj.activeInHierarchy_ = false;
  for (auto& c : obj.components_)
    if (wasActive) obj.disableComponent(*c);
  for (auto& c : obj.components_) {
    parts_->routines.stopAll(c.get());
    if (!c->destroyed_) {
      c->destroyed_ = true;
      // A component that never woke gets no onDestroy, so onDestroy may rely on awake having run.
      if (c->awoken_) c->onDestroy();
    }
  }
  // The children follow after this object's own callbacks. The list is copied because those
  // callbacks may change it.
  for (SceneObject* ch : std::vector<SceneObject*>(obj.children_)) destroyNow(*ch);
  parts_->tweens.cancelAll(obj);
}

void Engine::cleanup() {
  // Destruction can cascade (onDestroy destroying more), so repeat until calm.
  while (destroyPending_) {
    destroyPending_ = false;
    std::vector<SceneObject*> doomed;
    // When a parent and its child are both marked, only the parent is listed; destroyNow() reaches
    // the child from there.
    for (auto& o : objects_)
      if (o->destroyPending_ && !(o->parent_ && o->parent_->destroyPending_)) doomed.push_back(o.get());
    for (SceneObject* o : doomed) destroyNow(*o);
    for (SceneObject* o : doomed) {
      auto& sib = o->siblings();
      sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
      o->parent_ = nullptr;
    }
    // Component pointers are dropped before the objects are freed, because the test reads
    // destroyed_ through them.
    std::erase_if(components_, [](Component* c) { return c->destroyed_; });
    std::erase_if(startQueue_, [](Component* c) { return c->destroyed_; });
    std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return o->destroyPending_; });
  }
}

void Engine::applyLoad() {
  if (!parts_->scenes.pending_) return;
  // Copied out and cleared before anything else runs, so a load requested by an onDestroy or by
  // the builder stays pending for the next call.
  const std::string name = *parts_->scenes.pending_;
  parts_->scenes.pending_.reset();
  const SceneManager::Entry* entry = parts_->scenes.find(name);
  if (!entry) return;  // load() already refused it
  for (SceneObject* r : std::vector<SceneObject*>(roots_))
    if (!r->kept_) r->destroy();
  cleanup();
  if (physics_) {
    // A fresh world for the new scene; what was kept across the load joins it.
    const std::vector<Component*> kept = physics_->members();
    physics_.reset();
    // The first physics() call makes the new world. With nothing kept, none exists until something
    // needs it.
    for (Component* c : kept) physics().add(*c);
  }
  // The name and the event come before the builder, so whatever the builder traces follows its
  // scene's event.
  parts_->scenes.active_ = name;
  emit({"scene", {{"name", name}}});
  entry->builder(*this);
}

}  // namespace wumbly
