#pragma once
// The shapes game's 44 pictures, each in two forms, in one order: the toy on
// a touch target and on the back of the prompt ("shapes/toy/<id>"), and the
// flat drawing on the front of the prompt ("shapes/drawing/<id>"). Eleven
// outlines come in four looks each, and two looks of one outline never share
// a colour or a pattern, so every pair of shapes differs at a glance.
#include <string>
#include <vector>

namespace wumbly {

class AssetRegistry;

constexpr int kShapeCount = 44;

// "circle-red-plain", by the game's shape index 0..43.
const std::vector<std::string>& shapeIds();
std::string shapeToyPicture(int index);
std::string shapeDrawingPicture(int index);

void addShapePictures(AssetRegistry& assets);

}  // namespace wumbly
