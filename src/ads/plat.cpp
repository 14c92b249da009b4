/*
 * Decides once, at start, whether its object stays active.
 */
#include "ads/plat.h"

#include "ads/ad_empty.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"

namespace wumbly {

void plat::start() {
  self = &object();
  if (!self) {
    log().write("获取不到游戏对象");
    return;
  }
  // Until a manager has awoken this is VIVO, which hides the object.
  if (AdEmpty::CurrentPlatform() == AdEmpty::OPPO) return;
  self->setActive(false);
  log().write("成功设置");
}

}  // namespace wumbly
