#pragma once
// A picture is an RGBA8 pixel buffer with a stable name. Sprites and textures
// are both pictures; games compare them by name.
#include <algorithm>
#include <array>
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
  // Where its last version steps changed it, so a copy a few versions
  // behind takes only that part (see changedSince).
  struct Change {
    std::uint64_t version = 0;
    int x = 0, y = 0, w = 0, h = 0;
  };
  static constexpr int kChangesKept = 16;
  std::array<Change, kChangesKept> changes{};
  // Records the step to version + 1 as changing (x, y, w, h).
  void changed(int x, int y, int w, int h) {
    ++version;
    changes[version % kChangesKept] = {version, x, y, w, h};
  }
  // The rectangle (x, y, w, h) that holds every change after version `since`;
  // false when that is not known (too long ago), so the whole is taken.
  bool changedSince(std::uint64_t since, int rect[4]) const {
    if (since >= version || version - since > std::uint64_t(kChangesKept)) return false;
    int x0 = width, y0 = height, x1 = 0, y1 = 0;
    for (std::uint64_t v = since + 1; v <= version; ++v) {
      const Change& c = changes[v % kChangesKept];
      if (c.version != v) return false;
      if (c.w <= 0 || c.h <= 0) continue;
      x0 = std::min(x0, c.x), y0 = std::min(y0, c.y), x1 = std::max(x1, c.x + c.w),
      y1 = std::max(y1, c.y + c.h);
    }
    rect[0] = x0, rect[1] = y0, rect[2] = std::max(0, x1 - x0), rect[3] = std::max(0, y1 - y0);
    return true;
  }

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
