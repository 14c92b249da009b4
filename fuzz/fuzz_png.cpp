// Any bytes as a PNG: refused with a reason, or a picture whose pixels
// survive our own encoder and decoder unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/io/png.h"

using namespace wumbly;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string why;
  const std::optional<Picture> p = decodePng(std::vector<std::uint8_t>(data, data + size), {}, &why);
  if (!p) {
    if (why.empty()) std::abort();
    return 0;
  }
  if (p->width <= 0 || p->height <= 0 || p->rgba.size() != std::size_t(p->width) * std::size_t(p->height) * 4)
    std::abort();
  const std::optional<std::vector<std::uint8_t>> png = encodePng(*p);
  if (!png) std::abort();
  const std::optional<Picture> back = decodePng(*png);
  if (!back || back->width != p->width || back->height != p->height || back->rgba != p->rgba) std::abort();
  return 0;
}
