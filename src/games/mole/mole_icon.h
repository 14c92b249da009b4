#pragma once
// The main-menu icon of whack-a-mole: what the game is about, drawn over the
// menu's tile in a square picture `s` pixels wide.
namespace wumbly {

class CanvasPainter;

void drawMoleIcon(CanvasPainter& p, float s);

}  // namespace wumbly
