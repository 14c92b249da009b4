#pragma once
// How the games that draw lines with a finger (connect-the-dots, matching)
// test a touch against a piece and where their lines meet it. The pieces lie
// on the canvas, whose world units are screen pixels; the lines live in world
// space, reached through the main camera.
#include "platform/core/math.h"

namespace wumbly {

class Collider;
class Engine;
class SceneObject;

// A touch at screen position `s` (pixels, lower-left origin) hits a collider
// when it lies within the collider's axis-aligned bounds (a circle counts as
// its bounding square). A switched-off collider, or one on a hidden object,
// is never hit.
bool touchHits(const Collider& collider, Vec2 s);

// The main camera's screen-to-world conversion with z set to 0; without a
// camera, the screen point itself.
Vec3 worldPointOfScreen(Engine& e, Vec2 s);
// The world point of a piece: the conversion of its position.
Vec3 worldPointOf(const SceneObject& piece);

}  // namespace wumbly
