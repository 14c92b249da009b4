#pragma once
// A node of the scene tree: name, active flag, transform, optional UI
// rectangle, ordered children and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/rect_transform.h"
#include "platform/core/weak_ref.h"

namespace wumbly {

class Engine;

class SceneObject {
 public:
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  Engine& engine() const { return *engine_; }
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  Weak<SceneObject> weak() const { return {const_cast<SceneObject*>(this), life_}; }

  // Activity.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool on);
  bool destroyed() const { return destroyPending_; }

  // Hierarchy.
  SceneObject* parent() const { return parent_; }
  // Moves this object under `parent` (null: a root of the scene), keeping its
  // world position when `keepWorld` is true.
  void setParent(SceneObject* parent, bool keepWorld = true);
  int childCount() const { return int(children_.size()); }
  // The path of names from the scene root: "Canvas/Board".
  std::string path() const;
  SceneObject* child(int index) const;
  // Name path relative to this object: "Interior/Imatge". Null when missing.
  SceneObject* find(std::string_view path) const;
  int siblingIndex() const;
  // Moves within the parent's children; -1 (or past the end) moves it last.
  void setSiblingIndex(int index);
  const std::vector<SceneObject*>& children() const { return children_; }

  // Transform. Rotation is about z, in degrees. For an object with a UI
  // rectangle the local position is derived from anchors and anchored position.
  Vec3 localPosition() const;
  void setLocalPosition(Vec3 p);
  Vec3 position() const;
  void setPosition(Vec3 p);
  float localRotation() const { return rotation_; }
  void setLocalRotation(float degrees) { rotation_ = degrees; }
  float rotation() const;  // world z rotation
  void setRotation(float degrees);
  Vec3 localScale() const { return scale_; }
  void setLocalScale(Vec3 s) { scale_ = s; }
  Vec3 lossyScale() const;
  Affine2 localMatrix() const;
  Affine2 worldMatrix() const;
  Vec2 localToWorld(Vec2 p) const { return worldMatrix().apply(p); }
  Vec2 worldToLocal(Vec2 p) const { return worldMatrix().inverse().apply(p); }

  // UI rectangle.
  bool hasRect() const { return hasRect_; }
  RectTransform& rect();  // gives the object a rectangle when it has none
  const RectTransform& rect() const;
  Vec2 rectSize() const;        // size in local units
  void setRectSize(Vec2 size);  // adjusts sizeDelta so the size becomes `size`
  Rect localRect() const;       // around the pivot, in local units
  Rect worldBounds() const;     // axis-aligned world bounds of the rectangle
  // Group alpha, multiplied into every picture drawn at or below this object.
  float alpha() const { return alpha_; }
  void setAlpha(float a) { alpha_ = a; }

  // Components.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  template <class T>
  T* get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
    return nullptr;
  }
  template <class T>
  T* getInChildren() const {  // this object first, then depth-first
    if (auto* t = get<T>()) return t;
    for (auto* ch : children_)
      if (auto* t = ch->getInChildren<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Marks this object and its children for destruction at the end of the frame.
  void destroy();

 private:
  friend class Engine;
  friend class Component;
  SceneObject(Engine& engine, std::string name);
  void attach(std::unique_ptr<Component> c);
  void refreshActive();
  void enableComponent(Component& c);
  void disableComponent(Component& c);
  Rect parentLocalRect() const;
  std::vector<SceneObject*>& siblings() const;

  Engine* engine_;
  std::string name_;
  std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyPending_ = false;
  bool kept_ = false;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;  // owned by the engine
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_{};  // used when there is no rectangle
  float z_ = 0;           // z of a rectangle object
  float rotation_ = 0;
  Vec3 scale_{1, 1, 1};
  bool hasRect_ = false;
  RectTransform rect_;
  float alpha_ = 1;
};

}  // namespace wumbly
