#pragma once
// Announces the end of a game wherever a scene places it: each activation
// logs one line and asks for an interstitial.
#include "platform/core/component.h"

namespace wumbly {

class GameOver : public ComponentOf<GameOver> {
 protected:
  void onEnable() override;
};

}  // namespace wumbly
