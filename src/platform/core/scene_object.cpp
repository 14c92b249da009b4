/*
 * Keeps a tree of objects in which activity and placement pass from parent to child. The activity
 * result is cached in activeInHierarchy_, and refreshActive() pushes a change down through
 * components and children. World position, rotation and scale are not cached: each request walks
 * up the parents. With a UI rectangle the local position follows from the anchors, so the setters
 * work backwards to an anchored offset.
 */
#include "platform/core/scene_object.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/routine_runner.h"

namespace wumbly {

SceneObject::SceneObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

SceneObject::~SceneObject() {
  life_->alive = false;
}

void SceneObject::attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->object_ = this;
  raw->engine_ = engine_;
  components_.push_back(std::move(c));
  engine_->registerComponent(raw);
  // The back pointers are set by now, so awake() can use them. On an inactive object awake() waits
  // until refreshActive() first turns it on.
  if (activeInHierarchy_) enableComponent(*raw);
}

// awake() runs once, even for a component that is switched off; onEnable() runs each time it goes
// from off to on.
void SceneObject::enableComponent(Component& c) {
  if (c.destroyed_) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.awake();
  }
  // awake() may have switched the object or the component off.
  if (!activeInHierarchy_ || !c.enabled_ || c.enableCalled_ || c.destroyed_) return;
  // Set before the callback, so that if onEnable() deactivates the object, disableComponent()
  // still pairs it with onDisable().
  c.enableCalled_ = true;
  c.onEnable();
  if (!c.started_ && !c.startQueued_) engine_->queueStart(&c);
}

void SceneObject::disableComponent(Component& c) {
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  engine_->routines().stopAll(&c);
  c.onDisable();
}

void SceneObject::setActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  refreshActive();
}

void SceneObject::refreshActive() {
  // A root counts as having an active parent; a pending destruction forces the result to false.
  const bool want = activeSelf_ && !destroyPending_ && (parent_ ? parent_->activeInHierarchy_ : true);
  if (want == activeInHierarchy_) return;
  activeInHierarchy_ = want;
  // Callbacks may change this object again (a panel that closes itself when
  // opened); stop as soon as the state we are announcing is no longer true.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (activeInHierarchy_ != want) return;
    // The component is held by pointer, so this reference survives a callback that adds components
    // and makes the vector grow.
    Component& c = *components_[i];
    if (want) {
      enableComponent(c);
    } else {
      disableComponent(c);
    }
  }
  // Iterates over a copy because callbacks may reparent children; the parent_ check below skips
  // those that have left.
  const std::vector<SceneObject*> kids = children_;
  for (SceneObject* k : kids) {
    if (activeInHierarchy_ != want) return;
    if (k->parent_ == this) k->refreshActive();
  }
}

std::vector<SceneObject*>& SceneObject::siblings() const {
  return parent_ ? parent_->children_ : engine_->roots_;
}

void SceneObject::setParent(SceneObject* parent, bool keepWorld) {
  if (parent == parent_ || parent == this) return;
  for (SceneObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // World values must be read before parent_ changes. Scale is not compensated, so the world size
  // may differ under the new parent.
  const Vec3 world = position();
  const float worldRot = rotation();
  auto& from = siblings();
  from.erase(std::remove(from.begin(), from.end(), this), from.end());
  parent_ = parent;
  // siblings() depends on parent_: above it gave the old list, here it gives the new one.
  siblings().push_back(this);
  if (kept_ && parent) kept_ = false;
  if (keepWorld) {
    setPosition(world);
    setRotation(worldRot);
  }
  refreshActive();
}

SceneObject* SceneObject::child(int index) const {
  return index >= 0 && index < int(children_.size()) ? children_[index] : nullptr;
}

// For "Interior/Imatge" the first pass finds "Interior" and leaves "Imatge" for the second. Only
// the first match at each level is followed, without backtracking, and an empty path gives this
// object.
SceneObject* SceneObject::find(std::string_view path) const {
  const SceneObject* cur = this;
  while (!path.empty() && cur) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (SceneObject* c : cur->children_)
      if (!c->destroyPending_ && c->name_ == part) {
        next = c;
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(cur);
}

std::string SceneObject::path() const {
  return parent_ ? parent_->path() + "/" + name_ : name_;
}

int SceneObject::siblingIndex() const {
  auto& s = siblings();
  return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void SceneObject::setSiblingIndex(int index) {
  auto& s = siblings();
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // Checked after removal: of three siblings two remain, so index 2 already means last and 3 is
  // clamped to 2.
  if (index < 0 || index > int(s.size())) index = int(s.size());
  s.insert(s.begin() + index, this);
}

Rect SceneObject::parentLocalRect() const {
  if (parent_ && parent_->hasRect_) return parent_->localRect();
  return {};
}

Vec3 SceneObject::localPosition() const {
  if (!hasRect_) return localPosition_;
  const Vec2 p = rect_.localPosition(parentLocalRect());
  return {p.x, p.y, z_};
}

void SceneObject::setLocalPosition(Vec3 p) {
  if (!hasRect_) {
    localPosition_ = p;
    return;
  }
  // Position without the offset. With a parent rectangle from x = -400, 800 wide, and both anchors
  // at 1, base is 400, so asking for x = 350 stores -50.
  const Vec2 base = rect_.localPosition(parentLocalRect()) - rect_.anchoredPosition;
  rect_.anchoredPosition = Vec2{p.x, p.y} - base;
  z_ = p.z;
}

Affine2 SceneObject::localMatrix() const {
  const Vec3 p = localPosition();
  return Affine2::trs({p.x, p.y}, rotation_, {scale_.x, scale_.y});
}

Affine2 SceneObject::worldMatrix() const {
  // The parent's matrix stands on the left, so a point goes through the local transform first.
  return parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
}

Vec3 SceneObject::position() const {
  const Vec2 w = parent_ ? parent_->worldMatrix().apply(localPosition().xy()) : localPosition().xy();
  float z = localPosition().z;
  // z is simply summed up the chain; the parents' scale and rotation do not affect it.
  for (SceneObject* p = parent_; p; p = p->parent_) z += p->localPosition().z;
  return {w.x, w.y, z};
}

void SceneObject::setPosition(Vec3 p) {
  Vec2 local = p.xy();
  float z = p.z;
  if (parent_) {
    local = parent_->worldMatrix().inverse().apply(local);
    z -= parent_->position().z;
  }
  setLocalPosition({local.x, local.y, z});
}

float SceneObject::rotation() const {
  return rotation_ + (parent_ ? parent_->rotation() : 0.f);
}

void SceneObject::setRotation(float degrees) {
  rotation_ = degrees - (parent_ ? parent_->rotation() : 0.f);
}

Vec3 SceneObject::lossyScale() const {
  Vec3 s = scale_;
  for (SceneObject* p = parent_; p; p = p->parent_)
    s = {s.x * p->scale_.x, s.y * p->scale_.y, s.z * p->scale_.z};
  return s;
}

RectTransform& SceneObject::rect() {
  if (!hasRect_) {
    const Vec3 p = localPosition_;
    // Must be set first, or setLocalPosition() would write localPosition_ again instead of turning
    // the old position into an anchored offset.
    hasRect_ = true;
    setLocalPosition(p);
  }
  return rect_;
}

const RectTransform& SceneObject::rect() const {
  return rect_;
}

Vec2 SceneObject::rectSize() const {
  if (!hasRect_) return {};
  const Rect pr = parentLocalRect();
  return rect_.size({pr.w, pr.h});
}

void SceneObject::setRectSize(Vec2 size) {
  const Vec3 keep = localPosition();
  RectTransform& r = rect();
  const Rect pr = parentLocalRect();
  // Solves RectTransform::size() for sizeDelta: with anchors 0 to 1 in a parent 800 wide, a width
  // of 600 gives -200.
  r.sizeDelta = {size.x - (r.anchorMax.x - r.anchorMin.x) * pr.w,
                 size.y - (r.anchorMax.y - r.anchorMin.y) * pr.h};
  setLocalPosition(keep);
}

Rect SceneObject::localRect() const {
  if (!hasRect_) return {};
  const Rect pr = parentLocalRect();
  return rect_.localRect({pr.w, pr.h});
}

Rect SceneObject::worldBounds() const {
  const Rect r = localRect();
  return worldMatrix().boundsOf({r.x, r.y}, {r.x + r.w, r.y + r.h});
}

void SceneObject::destroy() {
  if (destroyPending_) return;
  engine_->destroyPending_ = true;
  // Set before the recursion. This only marks the subtree, so pointers to it stay valid for now.
  destroyPending_ = true;
  for (SceneObject* c : children_) c->destroy();
}

}  // namespace wumbly
