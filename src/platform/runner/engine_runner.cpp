#include "platform/runner/engine_runner.h"

#include <stdlib.h>

#include <cmath>
#include <system_error>

#include "platform/core/scene_object.h"
#include "platform/input/input.h"
#include "platform/runner/recording_device.h"
#include "platform/runner/recording_host.h"
#include "platform/services/settings_store.h"
#include "platform/ui/screen.h"

namespace wumbly {

namespace {

// A directory of this runtime's own, so two runs (two tests, two users of
// one machine) never write into each other's files.
std::filesystem::path makeOwnDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "wumbly-headless-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return {};
  return pattern;
}

}  // namespace

EngineRunner::EngineRunner(Engine::Config config)
    : ownDir_(makeOwnDirectory()), engine_(std::make_unique<Engine>(config)) {
  engine_->setSettings(std::make_unique<MemorySettingsStore>());
  engine_->setDevice(std::make_unique<RecordingDevice>(ownDir_, &engine_->trace()));
  engine_->setHost(std::make_unique<RecordingHost>(&engine_->trace()));
}

EngineRunner::~EngineRunner() {
  engine_.reset();
  std::error_code ec;
  if (!ownDir_.empty()) std::filesystem::remove_all(ownDir_, ec);
}

double EngineRunner::time() const {
  return time_;
}

void EngineRunner::step(double dt) {
  engine_->runFrame(dt);
  time_ += dt;
  ++frames_;
}

void EngineRunner::advance(double seconds, double dt) {
  // Whole frames until the target is reached; a tiny slack keeps 1/60 steps
  // from running one frame too many through rounding.
  const double until = time_ + seconds - 1e-9;
  while (time_ < until) step(dt);
}

Vec2 EngineRunner::toEngine(Vec2 p) const {
  return {p.x, float(engine_->screen().height()) - p.y};
}
Vec2 EngineRunner::toScreen(Vec2 p) const {
  return {p.x, float(engine_->screen().height()) - p.y};
}

void EngineRunner::down(int finger, Vec2 p) {
  engine_->touches().down(finger, toEngine(p));
}
void EngineRunner::move(int finger, Vec2 p) {
  engine_->touches().move(finger, toEngine(p));
}
void EngineRunner::up(int finger, Vec2 p) {
  engine_->touches().up(finger, toEngine(p));
}
void EngineRunner::cancel(int finger) {
  engine_->touches().cancel(finger);
}

void EngineRunner::tap(Vec2 p) {
  down(0, p);
  step();
  up(0, p);
  step();
}

bool EngineRunner::tap(const std::string& path) {
  SceneObject* obj = findByUniquePath(*engine_, path);
  if (!obj) return false;
  tap(screenRect(*engine_, *obj).centre());
  return true;
}

}  // namespace wumbly
