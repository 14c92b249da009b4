#pragma once
// The score bar the games fill as a child plays: a capsule across the top of
// the screen whose coloured filling ("progress_bar", an image filled from the
// left) is the score, with a star at its end showing where it is going.
namespace wumbly {

class AssetRegistry;
class Engine;
class Image;
class SceneObject;

// Builds "ProgressBar" with its filling "progress_bar" under `canvas`, along
// the top edge and clear of the back button. The filling starts empty.
Image& addProgressBar(Engine& engine, SceneObject& canvas);

// The bar's pictures ("ui/progress_track", "ui/progress_fill"); every game
// that shows the bar adds them (adding them twice is harmless).
void addProgressBarPictures(AssetRegistry& assets);

}  // namespace wumbly
