// Any bytes as a picture cache entry: refused (null), or a picture within
// the cache's caps whose file the cache writes again byte for byte.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/io/picture_disk_cache.h"

using namespace wumbly;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const PictureRef pic = PictureDiskCache::decode(std::span<const std::uint8_t>(data, size), "x");
  if (!pic) return 0;
  if (pic->width <= 0 || pic->height <= 0 || std::uint64_t(pic->width) * pic->height > 4096u * 4096u ||
      pic->rgba.size() != std::size_t(pic->width) * std::size_t(pic->height) * 4)
    std::abort();
  // Our own encoding of what was read reads back the same pixels.
  const std::vector<std::uint8_t> again = PictureDiskCache::encode(*pic);
  const PictureRef back = PictureDiskCache::decode(again, "x");
  if (!back || back->width != pic->width || back->height != pic->height || back->rgba != pic->rgba)
    std::abort();
  return 0;
}
