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
  // A copy of `source` (none: a plain colour, drawn as tinted white).
  explicit ScaledPicture(const Picture& source);
  int width() const { return levels_.front().width; }
  int height() const { return levels_.front().height; }

  // Where and how it is drawn, in the target's pixels: centred at (cx, cy),
  // w x h, turned clockwise by `angle` degrees, mirrored vertically when
  // `flip`, tinted by (r, g, b) and faded by a; the part of the picture
  // shown is (srcX, srcY, srcW, srcH), all of it when srcW or srcH is 0 (a
  // mole rising from its hole shows more of itself each frame).
  struct Quad {
    float cx = 0, cy = 0, w = 0, h = 0, angle = 0;
    bool flip = false;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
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
  // the smallest one whose part is at least as large as it, so shrinking
  // samples enough.
  struct Part {
    float x0, y0, w, h;  // the quad's part, in the level's pixels
    int lo[2], hi[2];    // the level pixels it samples (x, y), inclusive
  };
  const Picture& level(const Quad& quad, int& index, Part& part) const;
  std::vector<Picture> levels_;
  // Each level's largest fully opaque part, found when first asked.
  mutable std::vector<std::array<int, 4>> opaque_;
  mutable std::vector<bool> opaqueKnown_;
};

}  // namespace wumbly
