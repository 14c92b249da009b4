#pragma once
// The bar at the top of a game screen that fills as the child completes
// pictures or boards: a rounded trough and a fill image whose fill amount
// (0..1, from the left) the game sets.
#include <string>

namespace wumbly {

class AssetRegistry;
class Engine;
class Image;
class SceneObject;

// Builds "progress" (the trough, with the fill as its child "Fill") under the
// canvas, centred at the top; returns the fill image, at 0.
Image& addProgressBar(Engine& e, SceneObject& canvas, float width = 700, float height = 64);

// "ui/progress_back" and "ui/progress_fill"; every game with a bar adds them
// (the same recipes, so adding them twice changes nothing).
void addProgressBarPictures(AssetRegistry& assets);

}  // namespace wumbly
