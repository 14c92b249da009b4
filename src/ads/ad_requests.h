#pragma once
// The advertising requests the shell and the win layer make. Each returns at
// once, never fails and never touches the time scale, so callers carry on with
// their own next steps in the same call.
namespace wumbly {

// When the win layer or a game-over label becomes active.
void adShowChaPing();
// When an exit button leads back to the main menu (always with true).
void adShowNative(bool apply);

}  // namespace wumbly
