#pragma once
// Objects named by their path from the scene root, and the loaded objects
// in hierarchy order: what every run, the dialogs and the scene dumps walk.
//
// A path is unique among the loaded objects: names joined with "/", and
// where siblings share a name each such segment carries its index among
// them ("Board/Card(Clone)[3]").
#include <functional>
#include <string>
#include <vector>

namespace wumbly {

class Engine;
class SceneObject;

std::string uniquePath(const SceneObject& obj);
// The object a uniquePath names; null when none.
SceneObject* findByUniquePath(const Engine& engine, const std::string& path);
// Every object of the loaded scenes in hierarchy order (parents before children).
std::vector<SceneObject*> hierarchyOrder(const Engine& engine);
// Visits every object of the loaded scenes in hierarchy order with its
// uniquePath, which is built from its parent's as the walk goes down.
void walkHierarchy(const Engine& engine, const std::function<void(SceneObject&, const std::string&)>& visit);

}  // namespace wumbly
