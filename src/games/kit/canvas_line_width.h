#pragma once
// Keeps a line renderer on a canvas as wide as `referenceWidth` units of the
// 1920 x 1080 layout on every screen. On a canvas a line's width is in screen
// pixels, so without this a line would look thin on a big screen and fat on
// a small one.
#include "platform/core/component.h"

namespace wumbly {

class CanvasLineWidth : public ComponentOf<CanvasLineWidth> {
 public:
  float referenceWidth = 18;

 protected:
  void awake() override { fit(); }
  void update() override { fit(); }

 private:
  void fit();
};

}  // namespace wumbly
