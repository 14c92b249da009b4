#include "platform/core/engine.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "platform/headless/headless_device.h"
#include "platform/headless/recording_host.h"
#include "platform/physics/physics_world.h"
#include "platform/services/empty_resources.h"
#include "platform/ui/event_system.h"

namespace wumbly {

Engine::Engine(Config config)
    : settings_(std::make_unique<MemorySettingsStore>()),
      random_(std::make_unique<Random>(config.seed)),
      device_(std::make_unique<HeadlessDevice>(std::filesystem::temp_directory_path() / "wumbly", &trace_)),
      host_(std::make_unique<RecordingHost>(&trace_)),
      resources_(std::make_unique<EmptyResources>(log_)),
      audio_(std::make_unique<SilentAudioOut>()),
      events_(std::make_unique<EventSystem>(*this)) {
  screen_.setSize(config.width, config.height);
  setSettings(std::move(settings_));
}

Engine::~Engine() {
  // Components see their objects go, as in a scene unload.
  for (auto* r : std::vector<SceneObject*>(roots_)) r->destroy();
  cleanup();
}

void Engine::setSettings(std::unique_ptr<SettingsStore> s) {
  settings_ = std::move(s);
  settings_->onWrite([this](const std::string& key, std::int32_t value) {
    emit({"setting", {{"key", key}, {"value", double(value)}, {"saved", settings_->lastWriteSaved()}}});
  });
}

SceneObject& Engine::create(std::string name, SceneObject* parent) {
  objects_.push_back(std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name))));
  SceneObject& o = *objects_.back();
  o.parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(&o);
  o.refreshActive();
  return o;
}

SceneObject& Engine::cloneTree(const SceneObject& src, SceneObject* parent, bool root) {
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
      raw->object_ = &o;
      raw->engine_ = this;
      o.components_.push_back(std::move(copy));
      registerComponent(raw);
    }
  for (SceneObject* ch : src.children_)
    if (!ch->destroyPending_) cloneTree(*ch, &o, false);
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
  if (root.parent_) root.setParent(nullptr);
  root.kept_ = true;
}

SceneObject* Engine::find(const std::string& path) const {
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
    batch.swap(startQueue_);
    for (Component* c : batch) {
      c->startQueued_ = false;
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
    clock_.fixedTime += clock_.fixedDeltaTime;
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Component* c = components_[i];
      if (c->started_ && !c->destroyed_ && c->isActiveAndEnabled()) c->fixedUpdate();
    }
    if (physicsStep_) physicsStep_(clock_.fixedDeltaTime);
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

void Engine::loadFirstScene(const std::string& name) {
  scenes_.load(name);
  applyLoad();
}

void Engine::runFrame(double realDelta) {
  inFrame_ = true;
  const double step = std::clamp(realDelta, 0.0, clock_.maximumDeltaTime);
  clock_.frameCount++;
  clock_.unscaledDeltaTime = step;
  clock_.unscaledTime += step;
  clock_.deltaTime = step * clock_.timeScale;
  clock_.time += clock_.deltaTime;

  input_.setTouches(tracker_.frame());
  events_->process();
  runStarts();
  runFixedSteps();
  runStarts();
  runUpdates();
  routines_.resumeDue();
  tweens_.advance();
  routines_.resumeEndOfFrame();
  cleanup();
  applyLoad();
  dropMessagesForMissingObjects();
  inFrame_ = false;
}

void Engine::dropMessagesForMissingObjects() {
  // The names are gathered only when a message is waiting.
  std::unordered_set<std::string> names;
  auto isThere = [&](const std::string& object) {
    if (names.empty())
      for (const auto& o : objects_) names.insert(o->name());
    return names.count(object) > 0;
  };
  const std::vector<HostMessage> dropped = host_->dropMessages(isThere);
  if (dropped.empty()) return;
  // One line a frame, however many came.
  log_.write("host: dropped " + std::to_string(dropped.size()) + " message" +
             (dropped.size() == 1 ? "" : "s") + " for objects that are not there (the first: " +
             dropped.front().method + " to \"" + dropped.front().object + "\")");
}

double Engine::secondsUntilBusy() const {
  if (!startQueue_.empty() || destroyPending_ || scenes_.pending_ || tweens_.count() > 0) return 0;
  // A finger down or a touch still to be reported as ended, or an axis held.
  if (tracker_.anyDown() || input_.touchCount() > 0) return 0;
  for (const char* axis : {"Horizontal", "Vertical"})
    if (input_.axis(axis) != 0) return 0;
  for (const Component* c : components_)
    if (!c->destroyed_ && c->started_ && c->animating() && c->isActiveAndEnabled()) return 0;
  return routines_.secondsUntilDue();
}

void Engine::destroyNow(SceneObject& obj) {
  // Children first see their own end, then the parent.
  obj.destroyPending_ = true;
  const bool wasActive = obj.activeInHierarchy_;
  obj.activeInHierarchy_ = false;
  for (auto& c : obj.components_)
    if (wasActive) obj.disableComponent(*c);
  for (auto& c : obj.components_) {
    routines_.stopAll(c.get());
    if (!c->destroyed_) {
      c->destroyed_ = true;
      if (c->awoken_) c->onDestroy();
    }
  }
  for (SceneObject* ch : std::vector<SceneObject*>(obj.children_)) destroyNow(*ch);
  tweens_.cancelAll(obj);
}

void Engine::cleanup() {
  // Destruction can cascade (onDestroy destroying more), so repeat until calm.
  while (destroyPending_) {
    destroyPending_ = false;
    std::vector<SceneObject*> doomed;
    for (auto& o : objects_)
      if (o->destroyPending_ && !(o->parent_ && o->parent_->destroyPending_)) doomed.push_back(o.get());
    for (SceneObject* o : doomed) destroyNow(*o);
    for (SceneObject* o : doomed) {
      auto& sib = o->siblings();
      sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
      o->parent_ = nullptr;
    }
    std::erase_if(components_, [](Component* c) { return c->destroyed_; });
    std::erase_if(startQueue_, [](Component* c) { return c->destroyed_; });
    std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return o->destroyPending_; });
  }
}

void Engine::applyLoad() {
  if (!scenes_.pending_) return;
  const std::string name = *scenes_.pending_;
  scenes_.pending_.reset();
  const SceneManager::Entry* entry = scenes_.find(name);
  if (!entry) return;  // load() already refused it
  for (SceneObject* r : std::vector<SceneObject*>(roots_))
    if (!r->kept_) r->destroy();
  cleanup();
  if (physics_) {
    // A fresh world for the new scene; what was kept across the load joins it.
    const std::vector<Component*> kept = physics_->members();
    physics_.reset();
    for (Component* c : kept) physics().add(*c);
  }
  scenes_.active_ = name;
  emit({"scene", {{"name", name}}});
  entry->builder(*this);
}

}  // namespace wumbly
