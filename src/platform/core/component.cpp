/*
 * Switches a component on and off, hands out its engine's services and starts timed sequences. It
 * all goes through two raw pointers, object_ and engine_, which are null until the component is
 * attached, so a constructor can't use the services. Routines are started, stopped and looked up
 * by component and name together.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/routine_runner.h"
#include "platform/core/scene_object.h"

namespace wumbly {

Component::~Component() {
  life_->alive = false;
}

// Only the enabled flag is copied. The rest take their defaults, so a clone has its own life
// token, no owner yet, and awake and start still ahead of it.
Component::Component(const Component& other) : enabled_(other.enabled_) {}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Not attached yet: the flag alone is kept, as there is no object to tell.
  if (!object_) return;
  if (on) {
    object_->enableComponent(*this);
  } else {
    object_->disableComponent(*this);
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && object_ && object_->activeInHierarchy();
}

const Clock& Component::time() const {
  return engine_->clock();
}
Input& Component::input() const {
  return engine_->input();
}
SettingsStore& Component::settings() const {
  return engine_->settings();
}
Random& Component::random() const {
  return engine_->random();
}
Log& Component::log() const {
  return engine_->log();
}
Device& Component::device() const {
  return engine_->device();
}
Host& Component::host() const {
  return engine_->host();
}
Resources& Component::resources() const {
  return engine_->resources();
}
SceneManager& Component::scenes() const {
  return engine_->scenes();
}
Tweens& Component::tweens() const {
  return engine_->tweens();
}
Screen& Component::screen() const {
  return engine_->screen();
}
AudioOut& Component::audio() const {
  return engine_->audio();
}

void Component::startRoutine(std::string name, Routine routine) {
  // Like a sequence started on an inactive object elsewhere: it never runs.
  if (!isActiveAndEnabled() || destroyed_) return;
  engine_->routines().start(this, std::move(name), std::move(routine));
}

void Component::stopRoutine(const std::string& name) {
  engine_->routines().stop(this, name);
}

bool Component::routineRunning(const std::string& name) const {
  return engine_->routines().running(this, name);
}

namespace {
// fn is taken by value so that it lives in the coroutine's frame; a reference would dangle once
// invoke() has returned.
Routine delayedCall(double delay, std::function<void()> fn) {
  co_await wait(delay);
  fn();
}
}  // namespace

void Component::invoke(std::string name, double delay, std::function<void()> fn) {
  startRoutine(std::move(name), delayedCall(delay, std::move(fn)));
}

}  // namespace wumbly
