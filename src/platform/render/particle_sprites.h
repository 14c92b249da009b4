#pragma once
// A particle batch drawn on the CPU: each particle its sprite baked at its
// size, turned to the nearest of a few steps, and blended tinted as it is
// copied, so that a spark costs one small copy and its bakes are made once
// for the few hundred sizes and turns a burst shows. A rasteriser's own
// triangles would make and blend a scratch surface for every one of them.
#include <cstddef>
#include <map>
#include <memory>
#include <tuple>

#include "platform/render/draw_command.h"
#include "platform/render/tinted_sprite.h"

namespace wumbly {

class ParticleSprites {
 public:
  // Draws the batch `cmd` (canvas pixels) onto `target`, whose canvas starts
  // at (offsetX, offsetY).
  void draw(const DrawCommand& cmd, TintedSprite::Target& target, int offsetX, int offsetY);
  // Lets go of every sprite: no particles fly.
  void clear() { sprites_.clear(); }
  std::size_t size() const { return sprites_.size(); }

 private:
  // The particle sprite (null: a plain white square) at w x h, turned `turn`
  // steps: shrunk upright first, so that turning it takes a sample a pixel
  // where the sprite itself would take sixteen.
  const TintedSprite* sprite(const PictureRef& picture, int w, int h, int turn, bool flip);
  using Key = std::tuple<const Picture*, int, int, int, bool>;
  struct Bake {
    std::weak_ptr<const Picture> source;
    TintedSprite sprite;
  };
  std::map<Key, Bake> sprites_;
};

}  // namespace wumbly
