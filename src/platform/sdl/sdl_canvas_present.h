#pragma once
// Showing the window's pixels on the page's canvas, in the browser build.
#include <SDL.h>

namespace wumbly {

// Hands just `rects` of the window surface's pixels to the page's canvas, 1:1
// into its backing store. False where there is no canvas to hand them to (every
// build but the browser's) or the surface's layout is not the canvas's; the
// caller then shows them through SDL.
bool presentToCanvas(SDL_Surface* surface, const SDL_Rect* rects, int count);

}  // namespace wumbly
