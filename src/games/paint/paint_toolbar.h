#pragma once
// The painting canvas's controls: a button per palette colour, per tool and
// per brush size, each showing a ring ("Selected") while it is the canvas's
// current choice.
#include <vector>

#include "platform/core/component.h"

namespace wumbly {

class PaintingCanvas;
class Image;
class SceneObject;

class PaintToolbar : public ComponentOf<PaintToolbar> {
 public:
  PaintingCanvas* canvas = nullptr;
  std::vector<SceneObject*> colours;  // in palette order
  std::vector<SceneObject*> tools;    // brush, fill, eraser, stamp
  Image* stampIcon = nullptr;         // shows the sticker the stamp presses
  std::vector<SceneObject*> sizes;    // small, medium, large

 protected:
  void update() override;
};

}  // namespace wumbly
