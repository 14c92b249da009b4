// The 44 shapes in their two forms: every shape its own picture, the two
// forms of one shape different pictures of it, and no two looks of one
// outline sharing a colour or a pattern.
#include "games/shapes/shape_pictures.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "assets/asset_registry.h"

namespace wumbly {
namespace {

TEST(ShapePicturesTest, FortyFourShapesAllDifferentAtAGlance) {
  ASSERT_EQ(shapeIds().size(), 44u);
  std::map<std::string, std::set<std::string>> colours, patterns;
  for (const std::string& id : shapeIds()) {
    std::stringstream ss(id);
    std::string outline, colour, pattern;
    std::getline(ss, outline, '-');
    std::getline(ss, colour, '-');
    std::getline(ss, pattern, '-');
    EXPECT_TRUE(colours[outline].insert(colour).second) << id << ": its outline has this colour already";
    EXPECT_TRUE(patterns[outline].insert(pattern).second) << id << ": its outline has this pattern already";
  }
  EXPECT_EQ(colours.size(), 11u) << "eleven outlines";

  AssetRegistry registry(std::filesystem::temp_directory_path(), nullptr, nullptr);
  addShapePictures(registry);
  std::set<std::vector<std::uint8_t>> seen;
  for (int i = 0; i < kShapeCount; ++i) {
    const PictureRef toy = registry.picture(shapeToyPicture(i)),
                     drawing = registry.picture(shapeDrawingPicture(i));
    ASSERT_NE(toy, nullptr);
    ASSERT_NE(drawing, nullptr);
    EXPECT_TRUE(seen.insert(toy->rgba).second) << toy->name;
    EXPECT_TRUE(seen.insert(drawing->rgba).second) << drawing->name;
  }
  EXPECT_EQ(shapeToyPicture(44), "");
  EXPECT_EQ(shapeDrawingPicture(-1), "");
}

}  // namespace
}  // namespace wumbly
