#pragma once
// The body that moves through the path tiles: it follows the painting finger
// in the world and tells each tile of `tiles` when it enters the tile's
// trigger area (once per entry; lifting the finger leaves every tile).
#include <set>

#include "platform/core/component.h"

namespace wumbly {

class SceneObject;

class PathTracer : public ComponentOf<PathTracer> {
 public:
  SceneObject* tiles = nullptr;  // the parent of the path's tiles

 protected:
  void update() override;

 private:
  std::set<const SceneObject*> inside_;
};

}  // namespace wumbly
