#pragma once
// Stands in for the advertising manager where a test needs an object that
// takes host messages: the engine drops messages for objects without one.
#include "platform/core/component.h"

namespace wumbly::testing {

struct MessageReceiver : ComponentOf<MessageReceiver> {
  bool takesHostMessages() const override { return true; }
};

}  // namespace wumbly::testing
