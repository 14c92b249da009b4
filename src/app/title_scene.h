#pragma once
// A plain title screen, "Wumbly", for a build whose scene list is still
// empty: the app always has something real to show and a button to press.
#include "platform/core/scene_manager.h"

namespace wumbly {

void addTitleScene(SceneManager& scenes);

}  // namespace wumbly
