#pragma once
// Keeps a rate panel shut: whenever its object is switched on, it switches it
// straight off again. Placed on panels a build must never show.
#include "platform/core/component.h"

namespace wumbly {

class CloseRatePanel : public ComponentOf<CloseRatePanel> {
 protected:
  void onEnable() override;
};

}  // namespace wumbly
