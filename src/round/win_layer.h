#pragma once
// The win layer every game scene includes with one call: a dimmed backdrop
// that keeps presses off the game, the headline, the celebration particles
// and the panel with play-again and back-to-menu. It is created inactive;
// the game activates it when the round is over.
namespace wumbly {

class Engine;
class SceneObject;

// Builds "WinLayer" as the last child of `canvas` and returns it (inactive).
SceneObject& addWinLayer(Engine& engine, SceneObject& canvas);

}  // namespace wumbly
