#pragma once
// The main camera of a game that draws lines on its canvas: one world unit is
// one screen pixel, origin lower-left, so the world point of a piece (the
// camera's screen-to-world conversion of its position) is where a line drawn
// on the canvas meets it.
#include "platform/core/component.h"

namespace wumbly {

class Engine;
class SceneObject;

class PixelCamera : public ComponentOf<PixelCamera> {
 protected:
  void awake() override { fit(); }
  void update() override { fit(); }

 private:
  void fit();
};

// "Main Camera" with a Camera kept at pixel scale.
SceneObject& addPixelCamera(Engine& e);

}  // namespace wumbly
