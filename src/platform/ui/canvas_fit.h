#pragma once
// Keeps the whole 1920 x 1080 layout on screen whatever the screen's shape:
// a screen narrower than 16:9 (a tablet) scales by its width, a wider one (a
// long phone) by its height, so nothing is cut off and the spare room falls
// evenly on two sides.
#include "platform/core/component.h"

namespace wumbly {

class CanvasFit : public ComponentOf<CanvasFit> {
 protected:
  void awake() override { fit(); }
  void update() override { fit(); }

 private:
  void fit();
};

}  // namespace wumbly
