#pragma once
// A small picture kept premultiplied, blended tinted straight onto 32-bit
// pixels: what a software renderer draws a spark with. Copying it costs a
// multiply and an add a channel, with no scratch surface and no resampling.
#include <cstdint>
#include <vector>

#include "platform/render/picture.h"

namespace wumbly {

class TintedSprite {
 public:
  TintedSprite() = default;
  explicit TintedSprite(const Picture& straight);
  int width() const { return w_; }
  int height() const { return h_; }

  // 32-bit pixels to draw on: where each channel sits (bit shift), alpha
  // negative when there is none, and the rectangle that may be drawn in.
  struct Target {
    std::uint8_t* pixels = nullptr;
    int pitch = 0;
    int rShift = 16, gShift = 8, bShift = 0, aShift = -1;
    int clipX = 0, clipY = 0, clipW = 0, clipH = 0;

   private:
    friend class TintedSprite;
    // Each channel's value through a tint, for the last few tints drawn
    // with: a frame draws a few bursts of one colour each in many areas,
    // and making a table costs more than blending a small spark.
    struct Tint {
      std::uint32_t tint = 0;
      std::uint8_t through[4][256] = {};
    };
    static constexpr int kTintsKept = 8;
    Tint tints_[kTintsKept];
    int tintsMade_ = 0;
    const Tint& tinted(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
  };
  // Blends the sprite, tinted by (r, g, b) and faded by a, with its top-left
  // corner at (x, y).
  void draw(Target& target, int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b,
            std::uint8_t a) const;

 private:
  int w_ = 0, h_ = 0;
  std::vector<std::uint8_t> rgba_;  // premultiplied
  // Each row's first and one-past-last pixel that is not clear.
  std::vector<int> from_, to_;
};

}  // namespace wumbly
