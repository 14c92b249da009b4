#pragma once
// What connect-the-dots draws from: per level the full-colour picture
// ("dots/<name>") and its muted hint ("dots/<name>_muted"), the dot, the help
// button's icon, and the level templates "Level1" .. "Level<n>".
#include <string>
#include <vector>

namespace wumbly {

class AssetRegistry;

std::vector<std::string> dotsPictureNames();       // full colour, level order
std::vector<std::string> dotsMutedPictureNames();  // muted, level order

void addDotsAssets(AssetRegistry& assets);

// The edge of the square level pictures, in pixels.
constexpr int kDotsPicturePixels = 640;

}  // namespace wumbly
