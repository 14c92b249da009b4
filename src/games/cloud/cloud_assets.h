#pragma once
// The cloud game's pictures: the sky that scrolls without a seam
// ("cloud/sky"), a cloud, a pipe, the progress bar, and eight picture sets of
// six ("cloud/fruit/apple"), every picture different from every other.
#include <string>
#include <vector>

namespace wumbly {

class AssetRegistry;

// The sky in a few shapes, so a landscape screen, a tablet and an upright
// phone each get one drawn for them instead of one stretched out of shape.
struct CloudSky {
  std::string picture;
  int width, height;
};
const std::vector<CloudSky>& cloudSkies();
// The sky whose shape is nearest to the screen's.
const std::string& cloudSkyFor(int screenWidth, int screenHeight);

// The eight sets, each a list of full picture names.
const std::vector<std::vector<std::string>>& cloudPictureSets();

void addCloudAssets(AssetRegistry& assets);

}  // namespace wumbly
