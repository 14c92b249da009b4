/*
 * Runs an engine frame by frame without a window and lets a caller find, locate and touch its
 * objects. A path lookup compares rebuilt paths over the live hierarchy, screenRect() places the
 * object in top-left pixels, and a tap sends its centre through toEngine() to the engine's touch
 * tracker. Time moves only through step().
 */
#include "platform/headless/headless_runtime.h"

#include <stdlib.h>

#include <cmath>
#include <system_error>

#include "platform/core/scene_object.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/recording_host.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/render_components.h"
#include "platform/services/settings_store.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui.h"

namespace wumbly {

namespace {

const std::vector<SceneObject*>& siblingsOf(const SceneObject& obj) {
  return obj.parent() ? obj.parent()->children() : obj.engine().roots();
}

// "Name" alone when no live sibling shares it, else "Name[i]" with i its
// index among the siblings of that name.
std::string segment(const SceneObject& obj) {
  // Counts from 0 in sibling order: the third of three children named Card becomes Card[2].
  // Destroyed siblings are skipped, so an index can shift when one goes.
  int index = 0, same = 0;
  for (SceneObject* s : siblingsOf(obj)) {
    if (s->destroyed() || s->name() != obj.name()) continue;
    if (s == &obj) index = same;
    ++same;
  }
  return same > 1 ? obj.name() + "[" + std::to_string(index) + "]" : obj.name();
}

void collect(SceneObject* obj, std::vector<SceneObject*>& out) {
  if (obj->destroyed()) return;
  out.push_back(obj);
  for (SceneObject* c : obj->children()) collect(c, out);
}

}  // namespace

std::string uniquePath(const SceneObject& obj) {
  std::string path = segment(obj);
  for (const SceneObject* p = obj.parent(); p; p = p->parent()) path = segment(*p) + "/" + path;
  return path;
}

SceneObject* findByUniquePath(const Engine& engine, const std::string& path) {
  // Exact match against what a dump shows.
  for (SceneObject* o : hierarchyOrder(engine))
    if (uniquePath(*o) == path) return o;
  return nullptr;
}

std::vector<SceneObject*> hierarchyOrder(const Engine& engine) {
  std::vector<SceneObject*> out;
  out.reserve(engine.objectCount());
  for (SceneObject* r : engine.roots()) collect(r, out);
  return out;
}

ScreenRect screenRect(const Engine& engine, const SceneObject& obj) {
  const float screenH = float(engine.screen().height());
  Rect world{};
  bool onCanvas = false;
  for (const SceneObject* p = &obj; p; p = p->parent())
    if (p->get<Canvas>()) onCanvas = true;
  if (obj.hasRect() && onCanvas) {
    world = obj.worldBounds();  // canvas world units are screen pixels
  } else {
    Camera* cam = Camera::main(const_cast<Engine&>(engine));
    const Vec3 pos = obj.position();
    // Without a main camera the world x and y serve as pixels and the size stays 0.
    Vec2 centre = cam ? cam->worldToScreen(pos) : Vec2{pos.x, pos.y};
    Vec2 size{0, 0};
    if (auto* sr = obj.get<SpriteRenderer>(); sr && sr->sprite && cam) {
      const Vec3 s = obj.lossyScale();
      // Screen pixels per sprite pixel: a camera at 100 per unit and a sprite at 50 give 2, so a
      // sprite 64 pixels wide at scale 1 covers 128.
      const float ppu = cam->pixelsPerUnit() / sr->pixelsPerUnit;
      size = {std::fabs(s.x) * sr->sprite->width * ppu, std::fabs(s.y) * sr->sprite->height * ppu};
    }
    world = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
  }
  // Flip to the top-left origin of a screenshot.
  return {world.x, screenH - (world.y + world.h), world.w, world.h};
}

namespace {

// A directory of this runtime's own, so two runs (two tests, two users of
// one machine) never write into each other's files.
std::filesystem::path makeOwnDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "wumbly-headless-XXXXXX").string();
  // mkdtemp replaces the X characters inside the string itself, so the pattern returned below is
  // the real name; a failure gives an empty path.
  if (!::mkdtemp(pattern.data())) return {};
  return pattern;
}

}  // namespace

// ownDir_ is declared before engine_ and so is ready first. The device and the host take a pointer
// to the engine's trace, so the engine must exist before they are made.
HeadlessRuntime::HeadlessRuntime(Engine::Config config)
    : ownDir_(makeOwnDirectory()), engine_(std::make_unique<Engine>(config)) {
  engine_->setSettings(std::make_unique<MemorySettingsStore>());
  engine_->setDevice(std::make_unique<HeadlessDevice>(ownDir_, &engine_->trace()));
  engine_->setHost(std::make_unique<RecordingHost>(&engine_->trace()));
}

HeadlessRuntime::~HeadlessRuntime() {
  // The engine goes first, so nothing it still writes lands in a directory already removed. The
  // error_code overload keeps a failed removal from throwing out of the destructor.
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

// dt must be above 0 or time_ never reaches the target. A duration of 0 runs no frame, and 0.02 at
// the default step runs two.
void HeadlessRuntime::advance(double seconds, double dt) {
  // Whole frames until the target is reached; a tiny slack keeps 1/60 steps
  // from running one frame too many through rounding.
  const double until = time_ + seconds - 1e-9;
  while (time_ < until) step(dt);
}

// The flip is its own inverse: on a screen 600 pixels high, y 10 becomes 590 and 590 becomes 10.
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

void HeadlessRuntime::tap(Vec2 p) {
  down(0, p);
  step();
  up(0, p);
  step();
}

bool HeadlessRuntime::tap(const std::string& path) {
  SceneObject* obj = findByUniquePath(*engine_, path);
  if (!obj) return false;
  // The centre is worked out once, so press and release hit the same point even if the object
  // moves in the frame between.
  tap(screenRect(*engine_, *obj).centre());
  return true;
}

}  // namespace wumbly
