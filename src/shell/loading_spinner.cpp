/*
 * Turns by unscaled elapsed time: the default -240 gives -120 degrees over half a second.
 */
#include "shell/loading_spinner.h"

#include "platform/core/clock.h"
#include "platform/core/scene_object.h"

namespace wumbly {

void LoadingSpinner::update() {
  SceneObject& o = object();
  o.setLocalRotation(o.localRotation() + degreesPerSecond * float(time().unscaledDeltaTime));
}

}  // namespace wumbly
