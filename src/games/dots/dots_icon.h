#pragma once
// The main-menu icon of connect-the-dots: what the game is about, drawn over the
// menu's tile in a square picture `s` pixels wide.
namespace wumbly {

class CanvasPainter;

void drawDotsIcon(CanvasPainter& p, float s);

}  // namespace wumbly
