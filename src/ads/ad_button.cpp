#include "ads/ad_button.h"

#include "ads/ad_empty.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/services/settings_store.h"
#include "platform/ui/ui.h"

namespace wumbly {

void ADButton::awake() {
  if (Button* b = object().get<Button>()) b->addClick([this] { UnlockRewardAD(); });
  if (key.empty() && object().parent()) key = object().parent()->name();
}

void ADButton::update() {
  if (settings().getInt(key, 0) == 1) object().setActive(false);
}

void ADButton::UnlockRewardAD() {
  // A scene opened on its own has no manager: the tap does nothing.
  if (!AdEmpty::Instance) return;
  SettingsStore* store = &settings();
  const std::string k = key;
  AdEmpty::Instance->ShowRewardPanel("观看视频解锁", [store, k] { store->setInt(k, 1); });
}

}  // namespace wumbly
