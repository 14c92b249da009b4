#pragma once
// The pictures of the memory game: the card's lid and frame ("cards/lid",
// "cards/frame") and the picture set, full names ("memory/cat"), all
// distinct, more than the 14 pairs of the largest board.
#include <string>
#include <vector>

namespace wumbly {

class AssetRegistry;

const std::vector<std::string>& memoryPictureNames();

// The emoji each memory picture shows, by its short word ("cat").
struct MemoryPicture {
  const char* word;
  const char* emoji;
};
const std::vector<MemoryPicture>& memoryPictureTable();

// Hands all of them to the registry.
void addMemoryAssets(AssetRegistry& assets);

}  // namespace wumbly
