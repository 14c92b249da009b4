/*
 * Finds an object's pixel rectangle from its canvas bounds or, off a canvas, through the main
 * camera, then flips it to y down.
 */
#include "platform/ui/screen_rect.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/render_components.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui.h"

namespace wumbly {

ScreenRect screenRect(const Engine& engine, const SceneObject& obj) {
  const float screenH = float(engine.screen().height());
  Rect world{};
  bool onCanvas = false;
  for (const SceneObject* p = &obj; p; p = p->parent())
    if (p->get<Canvas>()) onCanvas = true;
  if (obj.hasRect() && onCanvas) {
    world = obj.worldBounds();  // canvas world units are screen pixels
  } else {
    Camera* cam = Camera::main(const_cast<Engine&>(engine));
    const Vec3 pos = obj.position();
    Vec2 centre = cam ? cam->worldToScreen(pos) : Vec2{pos.x, pos.y};
    // Stays zero without a camera or a sprite, so the result is a bare point.
    Vec2 size{0, 0};
    if (auto* sr = obj.get<SpriteRenderer>(); sr && sr->sprite && cam) {
      const Vec3 s = obj.lossyScale();
      // Screen pixels per picture pixel: 50 over 100 gives 0.5, so a 200-pixel sprite at scale 1
      // spans 100.
      const float ppu = cam->pixelsPerUnit() / sr->pixelsPerUnit;
      // A mirrored object has a negative scale; fabs keeps its size positive.
      size = {std::fabs(s.x) * sr->sprite->width * ppu, std::fabs(s.y) * sr->sprite->height * ppu};
    }
    world = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
  }
  // Flip to the top-left origin of a screenshot.
  return {world.x, screenH - (world.y + world.h), world.w, world.h};
}

}  // namespace wumbly
