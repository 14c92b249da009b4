#pragma once
// Pictures turned, scaled and tinted ahead of time. A software renderer is
// quick only at copying a picture pixel for pixel with its own alpha; scaling,
// turning and tinting on every frame cost it many times more. So for the
// software renderer each drawn quad is baked once into exactly the pixels it
// covers, and later frames copy that.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/picture.h"

namespace wumbly {

struct BakeRequest {
  int srcX = 0, srcY = 0, srcW = 0, srcH = 0;  // part of the picture, pixels
  float width = 0, height = 0;                 // drawn size, pixels
  float angle = 0;                             // clockwise degrees on the screen
  bool flip = false;                           // mirrored vertically
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(const BakeRequest&, const BakeRequest&) = default;
};

// The quad's pixels, centred in the returned picture (whose size is the
// turned quad's bounding box rounded up). A null `source` is plain colour.
Picture bakeQuad(const Picture* source, const BakeRequest& req);
// A picture painted into in place changed in the source rectangle (cx, cy,
// cw, ch) since an earlier bake of `req` (outW x outH) was made: only the
// bake's pixels that sample it are made again, exactly as a new bake would
// make them. `rect` gets where they go in the bake (x, y, w, h) and `pixels`
// the pixels, w * 4 bytes a row. False when this bake cannot be redone in
// part (turned, mirrored): bake it anew.
bool rebakePart(const Picture& source, const BakeRequest& req, int cx, int cy, int cw, int ch, int outW,
                int outH, int rect[4], std::vector<std::uint8_t>& pixels);
// True when every pixel is fully opaque (it can be copied without blending).
bool isOpaque(const Picture& p);
// The largest rectangle of fully opaque pixels, as x, y, w, h (all zero when
// there is none): whatever it is drawn over does not show there.
std::array<int, 4> largestOpaqueRect(const Picture& p);

}  // namespace wumbly
