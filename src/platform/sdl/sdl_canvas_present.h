#pragma once
// Showing the window's pixels on the page's canvas, in the browser build:
// drawn on the CPU, by the rectangles that changed; drawn with WebGL, from a
// drawing buffer the browser keeps between frames.
#include <SDL.h>

namespace wumbly {

// Hands just `rects` of the window surface's pixels to the page's canvas, 1:1
// into its backing store. False where there is no canvas to hand them to (every
// build but the browser's) or the surface's layout is not the canvas's; the
// caller then shows them through SDL.
bool presentToCanvas(SDL_Surface* surface, const SDL_Rect* rects, int count);

// Asks that the WebGL context made next keep its drawing buffer from one
// frame to the next (WebGL's preserveDrawingBuffer), so a frame need draw
// only what changed: a GPU then fills the changed rectangles, not every
// layer of the whole canvas again. Nothing outside the browser build.
void keepCanvasDrawingBuffer();
// Whether the current WebGL context keeps it (as the browser made it).
bool canvasDrawingBufferKept();

// The WebGL context the renderer draws with, as the browser has it: lost for
// now, and how many times it was given back since the page began (each time
// with nothing the GPU held before). Never lost outside the browser build.
struct CanvasContext {
  bool lost = false;
  int restorations = 0;
};
// Starts counting the context's givings back, and asks the browser to give
// it back when it takes it away.
void watchCanvasContext();
CanvasContext canvasContext();
// While held, making the renderer again keeps the canvas's input handlers.
void holdCanvasHandlers(bool hold);
// Tells the page the context came back but nothing can draw with it.
void canvasContextFailed();

}  // namespace wumbly
