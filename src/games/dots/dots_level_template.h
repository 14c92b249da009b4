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
// Puts each dot's number ("Numero") of level n's dot set beside its dot for a
// board `side` units wide: where it covers no dot, no other number and no
// stretch of the outline, as near the corner's outward bisector as it can.
// Close dots (the tree's layers, the butterfly's waist) need the search.
// `dotScale` is how much larger than their layout size the dots are drawn
// (a phone held upright); the numbers and their distances grow with them.
void placeDotNumbers(SceneObject& level, int n, float side, float dotScale = 1);
// Draws level n's dots (and their touch circles) `dotScale` times their
// layout size, then places their numbers for a board `side` units wide.
void sizeDots(SceneObject& level, int n, float side, float dotScale);

// Sizes on the 1920 x 1080 layout.
constexpr float kDotSize = 76;
constexpr float kDotTouchRadius = 58;
constexpr float kDotNumberWidth = 80, kDotNumberHeight = 56;
constexpr int kDotNumberFont = 44;
// The board's side on the 1920 x 1080 layout, for a copy not yet on a board.
constexpr float kDotsNominalSide = 820;

}  // namespace wumbly
