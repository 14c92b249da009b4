#pragma once
// The main-menu icon of the memory game: what the game is about, drawn over the
// menu's tile in a square picture `s` pixels wide.
namespace wumbly {

class CanvasPainter;

void drawMemoryIcon(CanvasPainter& p, float s);

}  // namespace wumbly
