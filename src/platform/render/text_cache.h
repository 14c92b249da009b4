#pragma once
#include <string>
#include <unordered_map>

#include "platform/core/math.h"
#include "platform/render/picture.h"

namespace wumbly {

class TextRasterizer;

// Rendered text lines, kept while they are drawn and rebuilt only when their
// text or size changes.
class TextCache {
 public:
  explicit TextCache(TextRasterizer* rasterizer) : rasterizer_(rasterizer) {}
  // One line of white text about `pixels` high; null without a rasterizer.
  PictureRef line(const std::string& text, int pixels, bool bold = false);
  // The same line in `fill`, ringed `ring` pixels wide in `outline`: one
  // picture, so an outlined label costs one copy to draw, not nine.
  PictureRef outlined(const std::string& text, int pixels, Color fill, Color outline, int ring,
                      bool bold = false);
  // Forgets lines not drawn for a while; call once a frame.
  void endFrame();
  std::size_t size() const { return lines_.size(); }
  std::size_t rasterized() const { return rasterized_; }
  std::size_t bytes() const;

 private:
  struct Entry {
    PictureRef picture;
    long lastUsed = 0;
  };
  TextRasterizer* rasterizer_;
  std::unordered_map<std::string, Entry> lines_;
  long frame_ = 0;
  std::size_t rasterized_ = 0;
};

}  // namespace wumbly
