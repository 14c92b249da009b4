#pragma once
// The main-menu icon of the maze game's two slots: what the game is about, drawn over the
// menu's tile in a square picture `s` pixels wide.
namespace wumbly {

class CanvasPainter;

void drawMazeTouchIcon(CanvasPainter& p, float s);
void drawMazeTiltIcon(CanvasPainter& p, float s);

}  // namespace wumbly
