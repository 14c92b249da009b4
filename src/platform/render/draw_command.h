#pragma once
// One thing a frame draws: a picture's quad or a batch of triangles, in
// canvas pixels. A frame is a list of these in painting order (draw_list.h).
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/picture.h"

namespace wumbly {

struct MeshVertex {
  Vec2 position;  // canvas pixels, top-left origin
  Vec2 uv;        // 0..1 of the picture, top-left origin
  Color color;
  friend bool operator==(const MeshVertex&, const MeshVertex&) = default;
};

struct DrawCommand {
  enum class Kind { Quad, Triangles };
  Kind kind = Kind::Quad;
  PictureRef picture;  // null: a plain colour
  // The picture's version when drawn: a picture painted into in place (the
  // painting canvas) is the same object with new pixels.
  std::uint64_t pictureVersion = 0;
  Color color;  // tint and alpha (Quad)
  // Quad: a picture's source rectangle (picture pixels, top-left origin)
  // drawn centred at `centre` with `size` pixels, turned clockwise by `angle`
  // degrees, mirrored vertically when `flip`.
  float srcX = 0, srcY = 0, srcW = 0, srcH = 0;
  Vec2 centre, size;
  float angle = 0;
  bool flip = false;
  // Triangles: every three vertices one triangle.
  std::vector<MeshVertex> vertices;
  // A particle system's batch: new on every frame it flies, drawn over what
  // lies still beneath it.
  bool particles = false;
  // The same picture object at the same version, drawn the same way, paints
  // the same pixels.
  friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

}  // namespace wumbly
