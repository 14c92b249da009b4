/*
 * Keeps plain and outlined text pictures in one map, under keys built from the text, size and
 * style. A miss in line asks the rasterizer, while a miss in outlined composes a new picture from
 * what line returns. Each use stamps the entry with the frame counter, which endFrame advances and
 * compares to drop old entries.
 */
#include "platform/render/text_cache.h"

#include <algorithm>
#include <cmath>

#include "platform/render/text_rasterizer.h"

namespace wumbly {

namespace {

// A line not drawn for this many frames is forgotten.
constexpr long kTextKeepFrames = 180;

}  // namespace

PictureRef TextCache::line(const std::string& text, int pixels, bool bold) {
  if (!rasterizer_ || text.empty()) return nullptr;
  std::string key = bold ? "b" : "";
  key.append(std::to_string(pixels));
  key += '\x1f';
  key += text;
  auto it = lines_.find(key);
  if (it == lines_.end()) {
    // White, so one picture serves every colour through the tint.
    PictureRef pic = bold ? rasterizer_->renderBoldText(text, pixels, Color::white(), "text:" + text)
                          : rasterizer_->renderText(text, pixels, Color::white(), "text:" + text);
    ++rasterized_;
    // A null result is stored too, so a line that failed is not tried again until its entry is
    // forgotten.
    it = lines_.emplace(std::move(key), Entry{std::move(pic), frame_}).first;
  }
  it->second.lastUsed = frame_;
  return it->second.picture;
}

PictureRef TextCache::outlined(const std::string& text, int pixels, Color fill, Color outline, int ring,
                               bool bold) {
  // Asking for the plain line every time also keeps it fresh for as long as its outlined form is
  // drawn.
  PictureRef plain = line(text, pixels, bold);
  if (!plain) return nullptr;
  auto byte = [](float v) { return std::uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  std::string key = bold ? "ob" : "o";
  key.append(std::to_string(pixels)).append(":").append(std::to_string(ring));
  // The colours enter the key as eight rounded bytes, so 0.5 and 0.501, both 128, share a picture.
  for (Color c : {fill, outline})
    for (float v : {c.r, c.g, c.b, c.a}) key += char(byte(v));
  key += '\x1f';
  key += text;
  auto it = lines_.find(key);
  if (it == lines_.end()) {
    const int w = plain->width + 2 * ring, h = plain->height + 2 * ring;
    auto out = std::make_shared<Picture>(plain->name, w, h);
    auto alphaAt = [&](int x, int y) {
      x -= ring;
      y -= ring;
      return x < 0 || y < 0 || x >= plain->width || y >= plain->height ? 0 : int(plain->pixel(x, y)[3]);
    };
    const float f[4] = {fill.r, fill.g, fill.b, fill.a}, o[4] = {outline.r, outline.g, outline.b, outline.a};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // The ring: the letters shifted `ring` pixels in eight directions.
        int ringA = 0;
        // The unshifted position counts as well, so the outline also lies beneath the letters and
        // shows through their soft edges.
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) ringA = std::max(ringA, alphaAt(x + dx * ring, y + dy * ring));
        const float fa = alphaAt(x, y) / 255.f * f[3], oa = ringA / 255.f * o[3];
        // Letters over their ring.
        const float a = fa + oa * (1 - fa);
        // Skipping clear pixels also avoids dividing by zero below.
        if (a <= 0) continue;
        std::uint8_t* px = out->pixel(x, y);
        for (int c = 0; c < 3; ++c) px[c] = byte((f[c] * fa + o[c] * oa * (1 - fa)) / a);
        px[3] = byte(a);
      }
    it = lines_.emplace(std::move(key), Entry{std::move(out), frame_}).first;
  }
  it->second.lastUsed = frame_;
  return it->second.picture;
}

std::size_t TextCache::bytes() const {
  std::size_t n = 0;
  for (const auto& [key, e] : lines_)
    if (e.picture) n += e.picture->rgba.size();
  return n;
}

void TextCache::endFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  // Runs on every 60th frame: a line last drawn in frame 60 has age 180 at frame 240 and stays,
  // then goes at 300.
  std::erase_if(lines_, [this](const auto& kv) { return frame_ - kv.second.lastUsed > kTextKeepFrames; });
}
}  // namespace wumbly
