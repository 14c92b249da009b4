#pragma once
// The picture set of the memory game: full picture names ("memory/cat"),
// all distinct, more than the 14 pairs of the largest board.
#include <string>
#include <vector>

namespace wumbly {

const std::vector<std::string>& memoryPictureNames();

// The emoji each memory picture shows, by its short word ("cat").
struct MemoryPicture {
  const char* word;
  const char* emoji;
};
const std::vector<MemoryPicture>& memoryPictureTable();

}  // namespace wumbly
