/*
 * Refits the camera to the screen on each update, with half the height as its size and the
 * screen's centre as its position: 1920 x 1080 gives 540 at (960, 540).
 */
#include "games/kit/pixel_camera.h"

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/ui/screen.h"

namespace wumbly {

void PixelCamera::fit() {
  auto* cam = object().get<Camera>();
  if (!cam) return;
  const Screen& s = screen();
  cam->orthographicSize = float(s.height()) / 2;
  object().setPosition({float(s.width()) / 2, float(s.height()) / 2, -10});
}

SceneObject& addPixelCamera(Engine& e) {
  SceneObject& o = e.create("Main Camera");
  o.add<Camera>();
  o.add<PixelCamera>();
  return o;
}

}  // namespace wumbly
