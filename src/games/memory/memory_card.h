#pragma once
// The card the memory board copies once per cell: a square whose lid ("Tapa")
// covers the face ("Interior") with its picture ("Interior/Imatge"). Turning
// a card over is two half-turns: the lid narrows to nothing, then the face
// widens from nothing, each about its own centre.
#include <string>

namespace wumbly {

class Engine;
class SceneObject;

// Builds the inactive card template under `parent`, named `name`.
SceneObject& addMemoryCard(Engine& engine, SceneObject& parent, const std::string& name);

// How long one half of a turn takes; the other states are timed to fit the
// game's pauses (a mismatched pair shakes for 0.4 s before it closes).
constexpr float kMemoryHalfTurn = 0.15f;

}  // namespace wumbly
