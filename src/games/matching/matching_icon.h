#pragma once
// The main-menu icon of the matching game: what the game is about, drawn over the
// menu's tile in a square picture `s` pixels wide.
namespace wumbly {

class CanvasPainter;

void drawMatchingIcon(CanvasPainter& p, float s);

}  // namespace wumbly
