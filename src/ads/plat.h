#pragma once
// Shows its object only on the OPPO store: elsewhere it switches it off
// before its first frame.
#include "platform/core/component.h"

namespace wumbly {

class plat : public ComponentOf<plat> {
 protected:
  void start() override;

 private:
  SceneObject* self = nullptr;
};

}  // namespace wumbly
