#pragma once
// Turns its object steadily, so a waiting child sees that something is happening.
#include "platform/core/component.h"

namespace wumbly {

class LoadingSpinner : public ComponentOf<LoadingSpinner> {
 public:
  float degreesPerSecond = -240;

 protected:
  void update() override;
};

}  // namespace wumbly
