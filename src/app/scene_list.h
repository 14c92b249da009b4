#pragma once
// Every scene of the app, in build order.
#include "platform/scene_manager.h"

namespace wumbly {

void registerScenes(SceneManager& scenes);

}  // namespace wumbly
