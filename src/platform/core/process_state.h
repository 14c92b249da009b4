#pragma once
// Process-wide state: the statics that outlive scenes and engines (the
// shell's GameHelper fields, the menu's gate, the touch events, the particle
// caches, the advertising manager's instance, the paint path's last tile).
// Each owner adds, once, from its own file, how its part goes back to what a
// fresh process has:
//
//   const bool Owner::resetsWithProcess_ = addProcessStateReset([] { ... });
//
// and whatever starts the app anew inside one process (the assembly, the
// monkey's every run, each test fixture) calls resetProcessState(): one
// reset of everything linked in, never a hand-picked few.
namespace wumbly {

using ProcessStateReset = void (*)();

// Returns true, so it can initialise a constant at namespace or class scope.
bool addProcessStateReset(ProcessStateReset reset);
// Runs every reset added. They are independent of each other, so their order
// (the link order of their files) does not matter.
void resetProcessState();

}  // namespace wumbly
