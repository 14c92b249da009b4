/*
 * On awake, sets the camera's orthographic half-height: 720 screen pixels at 100 per unit give
 * 3.6.
 */
#include "shell/u_pixel_perfect_camera.h"

#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/ui/screen.h"

namespace wumbly {

void UPixelPerfectCamera::awake() {
  if (auto* cam = object().get<Camera>())
    cam->orthographicSize = float(screen().height()) / pixelsToUnits * 0.5f;
}

}  // namespace wumbly
