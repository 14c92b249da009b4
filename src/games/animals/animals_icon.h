#pragma once
// The main-menu icon of the animals game: what the game is about, drawn over the
// menu's tile in a square picture `s` pixels wide.
namespace wumbly {

class CanvasPainter;

void drawAnimalsIcon(CanvasPainter& p, float s);

}  // namespace wumbly
