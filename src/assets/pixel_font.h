#pragma once
// A built-in 5x7 capital-letter font, so pictures and the contact sheet can be
// labelled even on a machine without any font installed.
#include <string>

#include "assets/canvas_painter.h"

namespace wumbly {

// Width in pixels of `text` drawn with cells of `scale` pixels.
float pixelTextWidth(const std::string& text, float scale);
// Draws `text` (letters in capitals, digits, / _ - . ? !) with its top-left corner at `origin`.
void drawPixelText(CanvasPainter& painter, const std::string& text, Vec2 origin, float scale, Color color);

}  // namespace wumbly
