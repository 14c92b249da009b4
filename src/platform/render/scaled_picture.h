#pragma once
// A picture drawn scaled, turned and tinted as it is drawn, from one copy of
// its pixels: how a software renderer shows a picture whose size, angle or
// fade changes from frame to frame (a tapped animal growing, a mole's
// squash, a picture fading in). Baking such a picture exactly for every frame
// would resample all of it each time, for a look seen a twentieth of a
// second; one bilinear sample a pixel from a copy of about the drawn size
// looks the same in motion at a fraction of the cost. Once it holds still it
// is baked exactly again.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/picture.h"
#include "platform/render/tinted_sprite.h"

namespace wumbly {

class ScaledPicture {
 public:
  // The part (x, y, w, h) of `source` that is drawn; clamped to the picture.
  ScaledPicture(const Picture& source, int x, int y, int w, int h);
  int width() const { return levels_.front().width; }
  int height() const { return levels_.front().height; }

  // Where and how it is drawn, in the target's pixels: centred at (cx, cy),
  // w x h, turned clockwise by `angle` degrees, mirrored vertically when
  // `flip`, tinted by (r, g, b) and faded by a.
  struct Quad {
    float cx = 0, cy = 0, w = 0, h = 0, angle = 0;
    bool flip = false;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
  };
  // Blends the quad onto the target, within its clip: every pixel whose
  // centre lies inside the quad, as an exact bake covers it.
  void draw(TintedSprite::Target& target, const Quad& quad) const;
  // The pixels (x, y, w, h, target pixels) the quad paints wholly opaque;
  // empty when it is faded or turned, or has no opaque part worth knowing.
  std::array<int, 4> opaqueInside(const Quad& quad) const;
  std::size_t bytes() const;

 private:
  // The copy halved again and again (premultiplied): a quad is drawn from
  // the smallest one at least as large as it, so shrinking samples enough.
  const Picture& level(const Quad& quad, int& index) const;
  std::vector<Picture> levels_;
  // Each level's largest fully opaque part, found when first asked.
  mutable std::vector<std::array<int, 4>> opaque_;
  mutable std::vector<bool> opaqueKnown_;
};

}  // namespace wumbly
