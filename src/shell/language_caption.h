#pragma once
// A caption that follows the interface language as the child switches flags:
// English, Spanish and Portuguese wordings, English for anything else.
#include <array>
#include <string>

#include "platform/core/component.h"

namespace wumbly {

class LanguageCaption : public ComponentOf<LanguageCaption> {
 public:
  std::array<std::string, 3> byLanguage;
  // A screen shown before the main menu has read the language this run (the
  // start screen) speaks the language the menu will open in: the stored one.
  bool readsStoredLanguage = false;

 protected:
  void start() override { show(); }
  void update() override { show(); }

 private:
  void show();
  int shown_ = 0;
};

}  // namespace wumbly
