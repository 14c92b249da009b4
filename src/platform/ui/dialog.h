#pragma once
// A layer shown over a screen: a question, a choice, an offer. Back (Escape
// on the desktop, the back key on Android) closes the topmost open one before
// it leaves the screen, as a phone's back does.
#include <functional>

#include "platform/core/component.h"

namespace wumbly {

class Engine;

class Dialog : public ComponentOf<Dialog> {
 public:
  // What closing by back does (a "no", a "not now"); unset, the dialog's
  // object is switched off.
  std::function<void()> onBack;

  void back();
  // The topmost open dialog of the loaded scenes (the last one drawn); null when none is open.
  static Dialog* topmost(Engine& engine);
};

}  // namespace wumbly
