#pragma once
// The cloud game's pictures: the still sky ("cloud/sky"), the hills that
// scroll along its bottom without a seam ("cloud/hills"), a cloud, a pipe,
// the progress bar, and eight picture sets of six ("cloud/fruit/apple"),
// every picture different from every other.
#include <string>
#include <vector>

namespace wumbly {

class AssetRegistry;

// The sky in a few shapes, so a landscape screen, a tablet and an upright
// phone each get one drawn for them instead of one stretched out of shape.
struct CloudSky {
  std::string picture, hills;
  int width, height;
  int hillsHeight;  // the hills' picture: as wide as the sky, this high
};
const std::vector<CloudSky>& cloudSkies();
// The sky whose shape is nearest to the screen's.
const CloudSky& cloudSkyFor(int screenWidth, int screenHeight);

// The eight sets, each a list of full picture names.
const std::vector<std::vector<std::string>>& cloudPictureSets();

void addCloudAssets(AssetRegistry& assets);

}  // namespace wumbly
