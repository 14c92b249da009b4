#pragma once
// A leave-this-screen button: to the main menu (the usual case), out of the
// app, or to a named scene, optionally with the app's interstitial around it.
#include <string>

#include "platform/core/component.h"

namespace wumbly {

class Exit : public ComponentOf<Exit> {
 public:
  bool toMainMenu = true;
  bool toExitApp = false;
  std::string sceneName;
  bool showIntestitial = false;

  void onTouchExit();

 protected:
  void start() override;
};

}  // namespace wumbly
