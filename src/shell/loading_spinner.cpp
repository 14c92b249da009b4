#include "shell/loading_spinner.h"

#include "platform/clock.h"
#include "platform/scene_object.h"

namespace wumbly {

void LoadingSpinner::update() {
  SceneObject& o = object();
  o.setLocalRotation(o.localRotation() + degreesPerSecond * float(time().unscaledDeltaTime));
}

}  // namespace wumbly
