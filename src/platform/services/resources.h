#pragma once
// Pictures, clips and templates by resource path ("Level3", "piano/1/5").
#include <string>
#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/render/picture.h"

namespace wumbly {

class SceneObject;
class Engine;

class Resources {
 public:
  virtual ~Resources() = default;
  // Each returns an empty result (and logs one line) for an unknown path.
  virtual PictureRef picture(const std::string& path) = 0;
  virtual SoundClip clip(const std::string& path) = 0;
  // Builds the template as an inactive root object of the current scene, or null.
  virtual SceneObject* loadTemplate(Engine& engine, const std::string& path) = 0;
  // Every picture path this source can provide, for warming them ahead of
  // need; empty when it cannot tell.
  virtual std::vector<std::string> pictureNames() const { return {}; }
  // The caller holds what it needs of the picture: it need not be kept
  // beyond that (a large picture shown once, read back when asked again).
  virtual void letGo(const std::string& /*path*/) {}
};

}  // namespace wumbly
