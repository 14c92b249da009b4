/*
 * Drives an Engine from code, with headless settings, device and host put in place at
 * construction. Frames run when the caller asks: step() runs one, and advance() and tap() are
 * built on it. Touch points come in screen coordinates and are flipped to the engine's before they
 * are passed on.
 */
#include "platform/headless/headless_runtime.h"

#include <stdlib.h>

#include <cmath>
#include <system_error>

#include "platform/core/scene_object.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/recording_host.h"
#include "platform/input/input.h"
#include "platform/services/settings_store.h"
#include "platform/ui/screen.h"

namespace wumbly {

namespace {

// A directory of this runtime's own, so two runs (two tests, two users of
// one machine) never write into each other's files.
std::filesystem::path makeOwnDirectory() {
  // mkdtemp writes the final name over the X's, so pattern must be a writable string and holds the
  // real path afterwards. On failure the empty path tells the destructor there is nothing to
  // remove.
  std::string pattern = (std::filesystem::temp_directory_path() / "wumbly-headless-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return {};
  return pattern;
}

}  // namespace

HeadlessRuntime::HeadlessRuntime(Engine::Config config)
    : ownDir_(makeOwnDirectory()), engine_(std::make_unique<Engine>(config)) {
  engine_->setSettings(std::make_unique<MemorySettingsStore>());
  engine_->setDevice(std::make_unique<HeadlessDevice>(ownDir_, &engine_->trace()));
  engine_->setHost(std::make_unique<RecordingHost>(&engine_->trace()));
}

HeadlessRuntime::~HeadlessRuntime() {
  // The engine goes first, since its device was given this directory. The error_code overload
  // keeps a failed removal from throwing out of the destructor.
  engine_.reset();
  std::error_code ec;
  if (!ownDir_.empty()) std::filesystem::remove_all(ownDir_, ec);
}

double HeadlessRuntime::time() const {
  return time_;
}

void HeadlessRuntime::step(double dt) {
  engine_->runFrame(dt);
  time_ += dt;
  ++frames_;
}

// From time 0, advance(0.5, 0.2) runs three frames and ends at 0.6. dt must be positive, or the
// loop never reaches its target.
void HeadlessRuntime::advance(double seconds, double dt) {
  // Whole frames until the target is reached; a tiny slack keeps 1/60 steps
  // from running one frame too many through rounding.
  const double until = time_ + seconds - 1e-9;
  while (time_ < until) step(dt);
}

// With a height of 600, y 100 becomes 500; the same flip undoes itself in toScreen().
Vec2 HeadlessRuntime::toEngine(Vec2 p) const {
  return {p.x, float(engine_->screen().height()) - p.y};
}
Vec2 HeadlessRuntime::toScreen(Vec2 p) const {
  return {p.x, float(engine_->screen().height()) - p.y};
}

void HeadlessRuntime::down(int finger, Vec2 p) {
  engine_->touches().down(finger, toEngine(p));
}
void HeadlessRuntime::move(int finger, Vec2 p) {
  engine_->touches().move(finger, toEngine(p));
}
void HeadlessRuntime::up(int finger, Vec2 p) {
  engine_->touches().up(finger, toEngine(p));
}
void HeadlessRuntime::cancel(int finger) {
  engine_->touches().cancel(finger);
}

// Press and release each get a frame of their own, so a tap moves time on by two steps.
void HeadlessRuntime::tap(Vec2 p) {
  down(0, p);
  step();
  up(0, p);
  step();
}

bool HeadlessRuntime::tap(const std::string& path) {
  SceneObject* obj = findByUniquePath(*engine_, path);
  if (!obj) return false;
  tap(screenRect(*engine_, *obj).centre());
  return true;
}

}  // namespace wumbly
