#pragma once
// Resources of an engine that has no asset registry: every lookup misses.
#include "platform/core/log.h"
#include "platform/services/resources.h"

namespace wumbly {

class EmptyResources : public Resources {
 public:
  explicit EmptyResources(Log& log) : log_(log) {}
  PictureRef picture(const std::string& path) override {
    log_.write("resources: no picture \"" + path + "\"");
    return nullptr;
  }
  SoundClip clip(const std::string& path) override {
    log_.write("resources: no sound \"" + path + "\"");
    return nullptr;
  }
  SceneObject* loadTemplate(Engine&, const std::string& path) override {
    log_.write("resources: no template \"" + path + "\"");
    return nullptr;
  }

 private:
  Log& log_;
};

}  // namespace wumbly
