#pragma once
// The app's assets for tests, drawn once for the whole run: drawing every
// picture takes a noticeable moment, and a drawn picture never changes, so
// engines of different tests may share them.
#include <string>

#include "assets/asset_registry.h"
#include "platform/resources.h"

namespace wumbly::testing {

class SharedAssets : public Resources {
 public:
  static AssetRegistry& registry() {
    static AssetRegistry r(WUMBLY_RESOURCE_DIR, nullptr, nullptr);
    return r;
  }
  PictureRef picture(const std::string& path) override { return registry().picture(path); }
  SoundClip clip(const std::string& path) override { return registry().clip(path); }
  SceneObject* loadTemplate(Engine& engine, const std::string& path) override {
    return registry().loadTemplate(engine, path);
  }
};

}  // namespace wumbly::testing
