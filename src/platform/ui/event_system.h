#pragma once
// Turns the frame's touches into presses on UI elements. A press goes to the
// topmost raycast target under the finger and is delivered to the nearest
// object, from the target up through its ancestors, that handles pointers; a
// target with no handler above it (a blocker) swallows the press. A click is a
// press and a release on the same handler.
#include <map>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/weak_ref.h"

namespace wumbly {

class Engine;
class Canvas;
class Component;
class SceneObject;
class PointerTarget;

class EventSystem {
 public:
  explicit EventSystem(Engine& engine) : engine_(engine) {}
  void addCanvas(Canvas* c) { canvases_.push_back(c); }
  void removeCanvas(Canvas* c);
  // Canvases in drawing order (sorting order, then hierarchy order).
  std::vector<Canvas*> canvasesInDrawOrder() const;

  // The topmost raycast target at a screen point, or null.
  SceneObject* raycast(Vec2 screenPoint) const;
  // The object whose handler a press at this point would reach, or null.
  SceneObject* pressTarget(Vec2 screenPoint) const;

  void process();  // frame phase: canvases fitted, then presses delivered

 private:
  struct Press {
    Weak<Component> handler;
  };
  PointerTarget* handlerFor(SceneObject* hit, SceneObject** owner) const;
  Engine& engine_;
  std::vector<Canvas*> canvases_;
  std::map<int, Press> pressed_;
};

}  // namespace wumbly
