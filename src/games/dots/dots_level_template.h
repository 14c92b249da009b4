#pragma once
// A level's dot set as the game copies it: a rectangle that fills the board,
// whose children, in order, are the dots. Each dot carries a raw image (the
// game sets its colour), a circle collider a little larger than the dot, so a
// small finger finds it, and its number beside it, away from the line.
namespace wumbly {

class Engine;
class SceneObject;

// Builds "Level<n>" (n from 1) as a root object of the current scene.
SceneObject& buildDotsLevel(Engine& e, int n);

// Sizes on the 1920 x 1080 layout.
constexpr float kDotSize = 76;
constexpr float kDotTouchRadius = 58;

}  // namespace wumbly
