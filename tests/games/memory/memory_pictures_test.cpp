// The memory game's own pictures.
#include "games/memory/memory_pictures.h"

#include <gtest/gtest.h>

#include <set>

namespace wumbly {
namespace {

// The largest board, 7 by 4, needs 14 pictures, so 20 leaves at least six spare. Sets drop
// duplicates, so equal sizes prove that names and emoji are unique.
TEST(AssetPicturesTest, MemorySetHoldsMoreThanTheLargestBoardNeeds) {
  const auto& names = memoryPictureNames();
  EXPECT_GE(names.size(), 20u);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
  std::set<std::string> emoji;
  for (const auto& m : memoryPictureTable()) emoji.insert(m.emoji);
  EXPECT_EQ(emoji.size(), names.size()) << "two memory pictures would look alike";
}

}  // namespace
}  // namespace wumbly
