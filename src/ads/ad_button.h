#pragma once
// A lock over an item: its button asks for a rewarded video, and once one was
// watched the settings store keeps 1 under `key` and the lock hides itself,
// now and on every later visit. An empty key becomes the name of the lock's
// parent (the item it covers).
#include <string>

#include "platform/core/component.h"

namespace wumbly {

class ADButton : public ComponentOf<ADButton> {
 public:
  std::string key;

 protected:
  void awake() override;
  void update() override;

 private:
  void UnlockRewardAD();
};

}  // namespace wumbly
