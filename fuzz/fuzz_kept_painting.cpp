// Any bytes as a page's kept painting: refused with a reason (another size
// from the header alone, before anything is inflated), or the paint of a
// page of exactly the page's size.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/io/png.h"
#include "platform/paint/kept_painting.h"

using namespace wumbly;

namespace {
// Small, so that the fuzzer can make whole pages of it (the seeds are this size).
constexpr int kWidth = 24, kHeight = 16;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  std::string why;
  const std::optional<Picture> paint = decodeKeptPainting(bytes, kWidth, kHeight, &why);
  if (!paint) {
    if (why.empty()) std::abort();
    return 0;
  }
  // Only a page's size gets through, and the header said so.
  const std::optional<PngSize> announced = pngSize(bytes);
  if (!announced || announced->width != kWidth || announced->height != kHeight) std::abort();
  if (paint->width != kWidth || paint->height != kHeight ||
      paint->rgba.size() != std::size_t(kWidth) * kHeight * 4)
    std::abort();
  return 0;
}
