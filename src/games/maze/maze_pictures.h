#pragma once
// The maze game's pictures: the floor tile of a field ("maze/floor"), the
// walls along its sides ("maze/wall_h", "maze/wall_v"), the ball
// ("maze/ball"), the entrance pad with its arrow ("maze/entrance"), the exit
// pad ("maze/exit") and the finish flag on it ("maze/finish").
namespace wumbly {

class AssetRegistry;

void addMazeAssets(AssetRegistry& assets);

}  // namespace wumbly
