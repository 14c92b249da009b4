#pragma once
// A button that goes all the way back to the start screen.
#include "platform/core/component.h"

namespace wumbly {

class BackToMenu : public ComponentOf<BackToMenu> {
 public:
  void ClickBackButton();
};

}  // namespace wumbly
