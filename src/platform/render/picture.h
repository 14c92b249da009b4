#pragma once
// A picture is an RGBA8 pixel buffer with a stable name. Sprites and textures
// are both pictures; games compare them by name.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wumbly {

struct Picture {
  std::string name;
  int width = 0, height = 0;
  // Row-major, top row first, 4 bytes per pixel: R, G, B, A (straight alpha).
  std::vector<std::uint8_t> rgba;
  // Most pictures never change once made. One that is painted into in place
  // (the painting canvas) counts its changes here, so whoever keeps a copy of
  // its pixels (a texture) knows when to take them again.
  std::uint64_t version = 0;
  // Where the last version step changed it (x, y, w, h), so a copy one
  // version behind takes only that part; w 0 when unknown.
  struct Change {
    std::uint64_t version = 0;
    int x = 0, y = 0, w = 0, h = 0;
  } lastChange;

  Picture() = default;
  Picture(std::string n, int w, int h)
      : name(std::move(n)), width(w), height(h), rgba(size_t(w) * h * 4, 0) {}
  std::uint8_t* pixel(int x, int y) { return &rgba[(size_t(y) * width + x) * 4]; }
  const std::uint8_t* pixel(int x, int y) const { return &rgba[(size_t(y) * width + x) * 4]; }
};

using PictureRef = std::shared_ptr<const Picture>;

inline const std::string& pictureName(const PictureRef& p) {
  static const std::string empty;
  return p ? p->name : empty;
}

}  // namespace wumbly
