/*
 * Refits the canvases and then delivers the frame's touches, in that order, so hit tests run
 * against rectangles that match the current screen. A touch that begins is raycast to the last
 * drawn hit object, climbs to the nearest pointer handler and is remembered in pressed_ under its
 * finger id. The touch that ends looks that entry up, so the release goes to the pressed handler
 * wherever the finger is by then. The canvas list holds raw pointers, so a canvas has to be
 * removed before it dies.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"

namespace wumbly {

void EventSystem::removeCanvas(Canvas* c) {
  std::erase(canvases_, c);
}

namespace {
int hierarchyRank(const SceneObject* o, const std::vector<SceneObject*>& roots) {
  while (o->parent()) o = o->parent();
  // An object whose root is not in the list gets roots.size() and so sorts after the listed ones.
  return int(std::find(roots.begin(), roots.end(), o) - roots.begin());
}

// Visits active objects of a subtree in drawing order.
void visit(SceneObject& o, const std::function<void(SceneObject&)>& f) {
  if (!o.activeInHierarchy() || o.destroyed()) return;
  f(o);
  for (SceneObject* c : o.children()) visit(*c, f);
}

bool hits(const SceneObject& o, const Graphic& g, Vec2 p) {
  if (!o.hasRect()) return false;
  // An element squashed to nothing (a card mid-turn) has no inverse; it must
  // not catch every touch on the screen.
  const Affine2 m = o.worldMatrix();
  if (m.a * m.d - m.b * m.c == 0) return false;
  const Vec2 local = o.worldToLocal(p);
  if (auto* img = dynamic_cast<const Image*>(&g)) return img->showsPoint(o.localRect(), local);
  return o.localRect().contains(local);
}
}  // namespace

std::vector<Canvas*> EventSystem::canvasesInDrawOrder() const {
  std::vector<Canvas*> out;
  for (Canvas* c : canvases_)
    if (!c->destroyed() && c->isActiveAndEnabled()) out.push_back(c);
  const auto& roots = engine_.roots();
  // Canvases with equal order under the same root tie in both comparisons; the stable sort keeps
  // them in the order they were added.
  std::stable_sort(out.begin(), out.end(), [&](Canvas* a, Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return hierarchyRank(&a->object(), roots) < hierarchyRank(&b->object(), roots);
  });
  return out;
}

SceneObject* EventSystem::raycast(Vec2 p) const {
  SceneObject* top = nullptr;
  for (Canvas* c : canvasesInDrawOrder())
    visit(c->object(), [&](SceneObject& o) {
      // Visits run from back to front and parent before child, so each later hit overwrites top
      // and the last one left is the topmost.
      for (auto& comp : o.components())
        if (auto* g = dynamic_cast<Graphic*>(comp.get()); g && g->raycastTarget && g->isActiveAndEnabled())
          if (hits(o, *g, p)) top = &o;
    });
  return top;
}

PointerTarget* EventSystem::handlerFor(SceneObject* hit, SceneObject** owner) const {
  for (SceneObject* o = hit; o; o = o->parent())
    for (auto& comp : o->components())
      if (auto* t = dynamic_cast<PointerTarget*>(comp.get()); t && !comp->destroyed()) {
        if (!t->acceptsPointer()) return nullptr;  // a disabled button still blocks
        if (owner) *owner = o;
        return t;
      }
  return nullptr;
}

SceneObject* EventSystem::pressTarget(Vec2 p) const {
  SceneObject* owner = nullptr;
  return handlerFor(raycast(p), &owner) ? owner : nullptr;
}

void EventSystem::process() {
  for (Canvas* c : std::vector<Canvas*>(canvases_))
    if (!c->destroyed()) c->refresh();
  for (const Touch& t : engine_.input().touches()) {
    if (t.phase == TouchPhase::Began) {
      SceneObject* owner = nullptr;
      PointerTarget* h = handlerFor(raycast(t.position), &owner);
      if (!h) continue;
      auto* comp = dynamic_cast<Component*>(h);
      // The reference is weak because the component may be destroyed while the finger is still
      // down.
      pressed_[t.fingerId] = {comp->weak()};
      h->pointerDown(t.fingerId, t.position);
    } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      auto it = pressed_.find(t.fingerId);
      if (it == pressed_.end()) continue;
      Component* comp = it->second.handler.get();
      pressed_.erase(it);
      // The cast of a null pointer gives null, so a press whose handler is gone ends here without
      // a callback.
      auto* h = dynamic_cast<PointerTarget*>(comp);
      if (!h) continue;
      h->pointerUp(t.fingerId, t.position);
      // A canceled touch gets the release but no click. The handler is asked again because
      // pointerUp may have disabled it, and the new raycast drops the click when the finger has
      // slid off.
      if (t.phase == TouchPhase::Ended && h->acceptsPointer() &&
          handlerFor(raycast(t.position), nullptr) == h)
        h->pointerClick(t.fingerId, t.position);
    }
  }
}

}  // namespace wumbly
