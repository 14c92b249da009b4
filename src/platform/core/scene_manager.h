#pragma once
// Scenes are built by code: a name, its place in the build order and a
// builder that creates the scene's objects. Loads happen at the end of the frame.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wumbly {

class Engine;

class SceneManager {
 public:
  using Builder = std::function<void(Engine&)>;

  explicit SceneManager(Engine& engine) : engine_(engine) {}
  // Adds a scene at the end of the build order; a second registration of a
  // name replaces its builder.
  void add(const std::string& name, Builder builder);
  bool has(const std::string& name) const;
  int count() const { return int(scenes_.size()); }
  const std::string& nameAt(int index) const { return scenes_.at(index).name; }

  // Requests a load at the end of this frame. An unknown name logs one line
  // and keeps the current scene.
  void load(const std::string& name);
  void load(int buildIndex);
  void reload() { load(active_); }
  const std::string& activeName() const { return active_; }
  int activeIndex() const;
  bool loadPending() const { return pending_.has_value(); }

 private:
  friend class Engine;
  struct Entry {
    std::string name;
    Builder builder;
  };
  const Entry* find(const std::string& name) const;
  Engine& engine_;
  std::vector<Entry> scenes_;
  std::string active_;
  std::optional<std::string> pending_;
};

}  // namespace wumbly
