#include "platform/core/process_state.h"

#include <vector>

namespace wumbly {

namespace {

// Filled while statics are initialised, from many files: a function's own
// static is there before the first of them asks.
std::vector<ProcessStateReset>& resets() {
  static std::vector<ProcessStateReset> list;
  return list;
}

}  // namespace

bool addProcessStateReset(ProcessStateReset reset) {
  resets().push_back(reset);
  return true;
}

void resetProcessState() {
  for (ProcessStateReset reset : resets()) reset();
}

}  // namespace wumbly
