/*
 * Turns a kept file into a picture or a state the caller can act on. The device reads the bytes
 * under a size cap, and the decoder's first failed check supplies the reason. Reading never moves
 * a damaged file; setting it aside is a separate call.
 */
#include "platform/paint/kept_painting.h"

#include "platform/core/failure.h"
#include "platform/io/png.h"
#include "platform/services/device.h"

namespace wumbly {

namespace fs = std::filesystem;

std::optional<Picture> decodeKeptPainting(const std::vector<std::uint8_t>& bytes, int width, int height,
                                          std::string* why) {
  if (bytes.empty()) return refuse(why, "it is empty");
  const std::optional<PngSize> size = pngSize(bytes, why);
  if (!size) return std::nullopt;
  // Compared in 64 bits because the header's sizes are unsigned: as a 32-bit int, 4294967295 would
  // become -1.
  if (std::int64_t(size->width) != width || std::int64_t(size->height) != height)
    return refuse(why, "it is " + std::to_string(size->width) + " x " + std::to_string(size->height) +
                           ", not the page's " + std::to_string(width) + " x " + std::to_string(height));
  return decodePng(bytes, {}, why);
}

KeptPainting readKeptPainting(const Device& device, const fs::path& path, int width, int height) {
  KeptPainting k;
  OutsideFile f = device.readFile(path, kMaxKeptPaintingBytes);
  switch (f.state) {
    case OutsideFile::State::Missing:
      return k;
    case OutsideFile::State::Unreadable:
      k.state = KeptPainting::State::Unreadable;
      k.why = std::move(f.why);
      return k;
    // Too large counts as damaged, not unreadable, since trying again later would not make the
    // file fit.
    case OutsideFile::State::TooLarge:
      k.state = KeptPainting::State::Damaged;
      k.why = std::move(f.why);
      return k;
    case OutsideFile::State::Read:
      break;
  }
  const std::vector<std::uint8_t> bytes(f.bytes.begin(), f.bytes.end());
  f.bytes = {};
  k.paint = decodeKeptPainting(bytes, width, height, &k.why);
  k.state = k.paint ? KeptPainting::State::Read : KeptPainting::State::Damaged;
  return k;
}

fs::path damagedKeptPath(const fs::path& path) {
  fs::path aside = path;
  // Appends to the file name itself, where /= would add a folder level: "a.png" becomes
  // "a.png.damaged".
  aside += ".damaged";
  return aside;
}

bool setKeptPaintingAside(const Device& device, const fs::path& path, std::string* why) {
  return device.move(path, damagedKeptPath(path), why);
}

}  // namespace wumbly
