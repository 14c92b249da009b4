/*
 * Deactivates its own object from within its activation, then logs it.
 */
#include "shell/close_rate_panel.h"

#include "platform/core/log.h"
#include "platform/core/scene_object.h"

namespace wumbly {

void CloseRatePanel::onEnable() {
  object().setActive(false);
  log().write("close rate panel");
}

}  // namespace wumbly
