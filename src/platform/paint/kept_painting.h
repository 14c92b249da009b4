#pragma once
// A page's painting kept on disk: a PNG of the paint alone, at the page's
// size. Reading one back tells apart what the game must treat differently:
//
// - nothing there: the page starts blank;
// - a file that cannot be read now (no permission, a FIFO, a link to a
//   device, a folder in its place): the painting in it may be fine and only
//   out of reach, so the file is left as it is and nothing is written over it;
// - a damaged file (empty, cut short, a flipped byte, another size, larger
//   than any painting): it is moved aside as "<name>.damaged", for whoever
//   wants to look at it, and the next keep writes a new file.
//
// The size is read from the PNG's header first, so a file announcing a huge
// picture costs neither its memory nor the time to inflate it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/picture.h"

namespace wumbly {

class Device;

struct KeptPainting {
  enum class State { Missing, Read, Unreadable, Damaged } state = State::Missing;
  std::optional<Picture> paint;  // Read: the page's paint
  std::string why;               // Unreadable, Damaged: in a few words
};

// A kept painting is a PNG of one page's paint; anything larger is not ours.
inline constexpr std::size_t kMaxKeptPaintingBytes = std::size_t(64) << 20;

// The paint in `bytes` when they are a PNG of exactly `width` x `height`;
// empty with `why` otherwise (another size is refused before decoding).
std::optional<Picture> decodeKeptPainting(const std::vector<std::uint8_t>& bytes, int width, int height,
                                          std::string* why = nullptr);
// Reads the kept file at `path` (relative: in the data directory) for a page
// of `width` x `height`, without blocking and only from a regular file.
KeptPainting readKeptPainting(const Device& device, const std::filesystem::path& path, int width, int height);
// "<path>.damaged", where a damaged kept file is moved to.
std::filesystem::path damagedKeptPath(const std::filesystem::path& path);
// Moves a damaged kept file aside to damagedKeptPath (replacing an older
// one); false with `why` when it cannot be moved.
bool setKeptPaintingAside(const Device& device, const std::filesystem::path& path,
                          std::string* why = nullptr);

}  // namespace wumbly
