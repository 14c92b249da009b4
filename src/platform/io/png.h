#pragma once
// PNG files: the saved paintings, screenshots and the contact sheet, and
// reading pictures back in tests.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/picture.h"

namespace wumbly {

// Encodes a picture as a PNG file image (RGBA, 8 bits per channel). Empty
// for a picture with no pixels (or fewer bytes than its size says).
std::optional<std::vector<std::uint8_t>> encodePng(const Picture& picture, std::string* why = nullptr);
struct PngSize {
  std::uint32_t width = 0, height = 0;
};
// The size a PNG announces, from its header chunk alone (nothing inflated):
// a caller that knows the size it wants refuses another one before decoding
// costs the memory and time of a picture of that size. Empty, with `why`,
// when the bytes do not start with a whole header of a PNG decodePng reads.
std::optional<PngSize> pngSize(const std::vector<std::uint8_t>& bytes, std::string* why = nullptr);
// Decodes a PNG written by encodePng or any 8-bit RGB/RGBA non-interlaced PNG.
std::optional<Picture> decodePng(const std::vector<std::uint8_t>& bytes, const std::string& name = {},
                                 std::string* why = nullptr);
// Encodes `picture` and replaces `file` with it durably (see writeFileDurably).
bool writePngFile(const std::filesystem::path& file, const Picture& picture, std::string* why = nullptr);

}  // namespace wumbly
