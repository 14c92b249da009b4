/*
 * Holds the ordered list of named scene builders and notes which scene to load next, without
 * building any itself. A valid load() only stores a name in pending_, so a later request replaces
 * an earlier one, while a refused one leaves it standing.
 */
#include "platform/core/scene_manager.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace wumbly {

void SceneManager::add(const std::string& name, Builder builder) {
  for (auto& e : scenes_)
    if (e.name == name) {
      // Replaced in place, so build indices do not shift.
      e.builder = std::move(builder);
      return;
    }
  scenes_.push_back({name, std::move(builder)});
}

const SceneManager::Entry* SceneManager::find(const std::string& name) const {
  for (auto& e : scenes_)
    if (e.name == name) return &e;
  return nullptr;
}

bool SceneManager::has(const std::string& name) const {
  return find(name) != nullptr;
}

void SceneManager::load(const std::string& name) {
  if (!find(name)) {
    engine_.log().write("scene \"" + name + "\" is not in the scene list; staying in \"" + active_ + "\"");
    return;
  }
  pending_ = name;
}

void SceneManager::load(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= count()) {
    engine_.log().write("scene index " + std::to_string(buildIndex) + " is not in the scene list");
    return;
  }
  pending_ = scenes_[buildIndex].name;
}

int SceneManager::activeIndex() const {
  for (int i = 0; i < count(); ++i)
    if (scenes_[i].name == active_) return i;
  // active_ matches no listed scene.
  return -1;
}

}  // namespace wumbly
