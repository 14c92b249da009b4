/*
 * Forwards to the live manager's own methods, so its platform rules apply before the bridge.
 */
#include "ads/ad_requests.h"

#include "ads/ad_empty.h"

namespace wumbly {

void adShowChaPing() {
  if (AdEmpty::Instance) AdEmpty::Instance->ADShowChaPing();
}

void adShowNative(bool apply) {
  if (AdEmpty::Instance) AdEmpty::Instance->ADShowNative(apply);
}

}  // namespace wumbly
