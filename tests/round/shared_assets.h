#pragma once
// The app's assets for tests, drawn once for the whole run: drawing every
// picture takes a noticeable moment, and a drawn picture never changes, so
// engines of different tests may share them. The games' own assets are in
// it too, as in the app.
#include <string>
#include <vector>

#include "app/scene_list.h"
#include "assets/asset_registry.h"
#include "platform/services/resources.h"

namespace wumbly::testing {

class SharedAssets : public Resources {
 public:
  static AssetRegistry& registry() {
    static AssetRegistry& r = []() -> AssetRegistry& {
      static AssetRegistry made(WUMBLY_RESOURCE_DIR, nullptr, nullptr);
      registerGameAssets(made);
      return made;
    }();
    return r;
  }
  PictureRef picture(const std::string& path) override { return registry().picture(path); }
  SoundClip clip(const std::string& path) override { return registry().clip(path); }
  SceneObject* loadTemplate(Engine& engine, const std::string& path) override {
    return registry().loadTemplate(engine, path);
  }
  // Kept for the whole run all the same; a test sees what was let go.
  void letGo(const std::string& path) override { letGoes.push_back(path); }
  std::vector<std::string> letGoes;
};

}  // namespace wumbly::testing
