/*
 * Turns scene objects into text paths and back, and lists the loaded tree with parents before
 * children. Both directions build each part with the same segment(), so what uniquePath() returns
 * for a live object can be found again while names and siblings stay unchanged. Walks and listings
 * leave out a destroyed object together with everything below it.
 */
#include "platform/core/scene_paths.h"

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

namespace wumbly {

namespace {

const std::vector<SceneObject*>& siblingsOf(const SceneObject& obj) {
  return obj.parent() ? obj.parent()->children() : obj.engine().roots();
}

// "Name" alone when no live sibling shares it, else "Name[i]" with i its
// index among the siblings of that name.
std::string segment(const SceneObject& obj) {
  // Siblings Card, Back, Card give "Card[0]", "Back" and "Card[1]": index takes the number of live
  // namesakes before obj, same ends as their total. Once the first Card is destroyed, the other
  // becomes plain "Card", so a stored path can go stale.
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

// Stops when `visit` says so.
bool walk(SceneObject* obj, const std::string& parentPath,
          const std::function<bool(SceneObject&, const std::string&)>& visit) {
  // True means go on: the destroyed object's subtree is skipped, but its siblings are still
  // visited.
  if (obj->destroyed()) return true;
  const std::string path = parentPath.empty() ? segment(*obj) : parentPath + "/" + segment(*obj);
  if (!visit(*obj, path)) return false;
  for (SceneObject* c : obj->children())
    if (!walk(c, path, visit)) return false;
  return true;
}

}  // namespace

std::string uniquePath(const SceneObject& obj) {
  std::string path = segment(obj);
  for (const SceneObject* p = obj.parent(); p; p = p->parent()) path = segment(*p) + "/" + path;
  return path;
}

SceneObject* findByUniquePath(const Engine& engine, const std::string& path) {
  // Exact match against what a dump shows.
  SceneObject* found = nullptr;
  const std::function<bool(SceneObject&, const std::string&)> look = [&](SceneObject& o,
                                                                         const std::string& p) {
    if (p == path) found = &o;
    // Returning false on a match unwinds the whole recursion and also ends the loop over the
    // roots.
    return !found;
  };
  for (SceneObject* r : engine.roots())
    if (!walk(r, "", look)) break;
  return found;
}

std::vector<SceneObject*> hierarchyOrder(const Engine& engine) {
  std::vector<SceneObject*> out;
  out.reserve(engine.objectCount());
  for (SceneObject* r : engine.roots()) collect(r, out);
  return out;
}

void walkHierarchy(const Engine& engine, const std::function<void(SceneObject&, const std::string&)>& visit) {
  const std::function<bool(SceneObject&, const std::string&)> all = [&](SceneObject& o,
                                                                        const std::string& p) {
    visit(o, p);
    return true;
  };
  for (SceneObject* r : engine.roots()) walk(r, "", all);
}

}  // namespace wumbly
