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
// How far above the hole's centre a knock reaches (the hammer raised, the
// bang, the stars): the lawn keeps this much clear under the bar.
constexpr float kMoleKnockReach = 340;
// The anchored y of a mole fully up, and sunk just below the rim: a mole
// rises its whole height out of the hole.
constexpr float kMoleUp = 0, kMoleSunk = -250;

SceneObject& addMoleHole(Engine& engine, SceneObject& parent, const std::string& name);
// Shows only the part of a mole ("topo" or "topotouch") above the hole's rim,
// for where it stands now: the rest is down the hole.
void cutAtRim(SceneObject& mole);

}  // namespace wumbly
