#include "shell/u_pixel_perfect_camera.h"

#include "platform/camera.h"
#include "platform/scene_object.h"
#include "platform/screen.h"

namespace wumbly {

void UPixelPerfectCamera::awake() {
  if (auto* cam = object().get<Camera>())
    cam->orthographicSize = float(screen().height()) / pixelsToUnits * 0.5f;
}

}  // namespace wumbly
