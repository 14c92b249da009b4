#pragma once
// Sizes its object's camera so one world unit spans `pixelsToUnits` screen
// pixels, which keeps sprites drawn at that density crisp.
#include "platform/core/component.h"

namespace wumbly {

class UPixelPerfectCamera : public ComponentOf<UPixelPerfectCamera> {
 public:
  float pixelsToUnits = 100;

 protected:
  void awake() override;
};

}  // namespace wumbly
