#pragma once
// One hole of the whack-a-mole lawn, 320 x 320 units around its centre:
// the opening ("Back"), the mole ("topo", the only part that takes presses),
// the knocked mole with its hammer, bang and dizzy stars ("topotouch"), the
// front of the mound that hides the mole's lower half ("Lip"), and the paws
// that grip the rim while the mole is fully out ("topofora"). All three mole
// parts start switched off.
#include <string>

namespace wumbly {

class Engine;
class SceneObject;

constexpr float kMoleHoleSize = 320;

SceneObject& addMoleHole(Engine& engine, SceneObject& parent, const std::string& name);

}  // namespace wumbly
