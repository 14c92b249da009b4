// Any bytes as a PNG: refused (an empty picture), or a picture whose pixels
// survive our own encoder and decoder unchanged.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/services/device.h"

using namespace wumbly;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Picture p = decodePng(std::vector<std::uint8_t>(data, data + size));
  if (p.width == 0) {
    if (p.height != 0 || !p.rgba.empty()) std::abort();
    return 0;
  }
  if (p.height <= 0 || p.rgba.size() != std::size_t(p.width) * std::size_t(p.height) * 4) std::abort();
  const Picture back = decodePng(encodePng(p));
  if (back.width != p.width || back.height != p.height || back.rgba != p.rgba) std::abort();
  return 0;
}
