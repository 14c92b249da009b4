#include "platform/sdl/sdl_canvas_present.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <vector>

// The page's canvas is given the window's pixels straight from the program's
// memory: an ImageData over them (made again only when the memory grows or the
// surface changes), and one putImageData a changed rectangle. SDL's own
// framebuffer copies the whole surface into a fresh array and sets every
// pixel's alpha in a script loop on every frame, whatever changed; on a
// phone's processor at its pixel ratio that alone is most of a frame.
// clang-format off
EM_JS(void, wumbly_canvas_put, (const void* pixels, int w, int h, const int* rects, int count), {
  var canvas = Module['canvas'];
  if (!canvas) return;
  var p = Module['wumblyCanvas'] || (Module['wumblyCanvas'] = {});
  if (p.canvas !== canvas) {
    p.canvas = canvas;
    p.ctx = canvas.getContext('2d');
    p.image = null;
  }
  if (!p.ctx) return;
  if (!p.image || p.buffer !== HEAPU8.buffer || p.pixels !== pixels || p.w !== w || p.h !== h) {
    p.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, w * h * 4), w, h);
    p.buffer = HEAPU8.buffer;
    p.pixels = pixels;
    p.w = w;
    p.h = h;
  }
  for (var i = 0; i < count; i++) {
    var r = (rects >> 2) + i * 4;
    p.ctx.putImageData(p.image, 0, 0, HEAP32[r], HEAP32[r + 1], HEAP32[r + 2], HEAP32[r + 3]);
  }
});
// Emscripten's EGL makes the context with these attributes; WebGL would
// otherwise clear the drawing buffer after each frame it shows.
EM_JS(void, wumbly_keep_drawing_buffer, (), {
  if (typeof EGL !== 'undefined' && EGL.contextAttributes) EGL.contextAttributes.preserveDrawingBuffer = true;
});
// Whether the current WebGL context does keep it, as the browser made it.
EM_JS(int, wumbly_drawing_buffer_kept, (), {
  var ctx = typeof GLctx !== 'undefined' ? GLctx : null;
  var made = ctx && ctx.getContextAttributes ? ctx.getContextAttributes() : null;
  return made && made.preserveDrawingBuffer ? 1 : 0;
});
// A phone or tablet takes a page's WebGL context away when it runs short of
// memory, the tab goes to the background or its GPU process starts again.
// Taking the event's default away lets the browser give it back; the count
// of givings back tells a frame that everything the GPU held is gone, even
// when the context was lost and given back between two frames.
EM_JS(void, wumbly_watch_context, (), {
  var canvas = Module['canvas'];
  var w = Module['wumblyContext'] || (Module['wumblyContext'] = {restored: 0});
  if (!canvas || w.canvas === canvas) return;
  w.canvas = canvas;
  canvas.addEventListener('webglcontextlost', function(e) { e.preventDefault(); }, false);
  canvas.addEventListener('webglcontextrestored', function() { w.restored++; }, false);
});
EM_JS(int, wumbly_context_lost, (), {
  return typeof GLctx !== 'undefined' && GLctx && GLctx.isContextLost() ? 1 : 0;
});
EM_JS(int, wumbly_context_restorations, (), {
  return Module['wumblyContext'] ? Module['wumblyContext'].restored : 0;
});
// Emscripten's eglDestroyContext lets go of every handler on the context's
// canvas, SDL's touches and mouse among them: while the renderer is made
// again on the same canvas, they are kept.
EM_JS(void, wumbly_hold_canvas_handlers, (int hold), {
  if (typeof JSEvents === 'undefined') return;
  var w = Module['wumblyContext'] || (Module['wumblyContext'] = {restored: 0});
  if (hold && !w.removeAll) {
    w.removeAll = JSEvents.removeAllHandlersOnTarget;
    JSEvents.removeAllHandlersOnTarget = function() {};
  } else if (!hold && w.removeAll) {
    JSEvents.removeAllHandlersOnTarget = w.removeAll;
    w.removeAll = null;
  }
});
// The page shows its parents a way on when nothing can be drawn any more.
EM_JS(void, wumbly_context_failed, (), {
  var canvas = Module['canvas'];
  if (canvas) canvas.dispatchEvent(new Event('wumblycontextfailed'));
});
// clang-format on
#endif

namespace wumbly {

bool presentToCanvas(SDL_Surface* surface, const SDL_Rect* rects, int count) {
#if defined(__EMSCRIPTEN__)
  // The canvas takes bytes R, G, B, A: the browser's window surface holds
  // R, G, B and a byte no one sets, so only a 4-byte layout with red first
  // and rows without padding can be handed over as it is.
  if (!surface || !surface->pixels || surface->format->BytesPerPixel != 4 || surface->format->Rmask != 0xff ||
      surface->pitch != surface->w * 4)
    return false;
  std::vector<int> boxes;
  boxes.reserve(std::size_t(count) * 4);
  for (int i = 0; i < count; ++i) {
    const int x0 = std::max(0, rects[i].x), y0 = std::max(0, rects[i].y);
    const int x1 = std::min(surface->w, rects[i].x + rects[i].w);
    const int y1 = std::min(surface->h, rects[i].y + rects[i].h);
    if (x1 <= x0 || y1 <= y0) continue;
    // Opaque where it is shown: the fourth byte is whatever the last blend left.
    for (int y = y0; y < y1; ++y) {
      auto* row = static_cast<std::uint32_t*>(surface->pixels) + std::size_t(y) * std::size_t(surface->w);
      for (int x = x0; x < x1; ++x) row[x] |= 0xff000000u;
    }
    boxes.insert(boxes.end(), {x0, y0, x1 - x0, y1 - y0});
  }
  wumbly_canvas_put(surface->pixels, surface->w, surface->h, boxes.data(), int(boxes.size() / 4));
  return true;
#else
  (void)surface;
  (void)rects;
  (void)count;
  return false;
#endif
}

void keepCanvasDrawingBuffer() {
#if defined(__EMSCRIPTEN__)
  wumbly_keep_drawing_buffer();
#endif
}

bool canvasDrawingBufferKept() {
#if defined(__EMSCRIPTEN__)
  return wumbly_drawing_buffer_kept() != 0;
#else
  return false;
#endif
}

void watchCanvasContext() {
#if defined(__EMSCRIPTEN__)
  wumbly_watch_context();
#endif
}

CanvasContext canvasContext() {
#if defined(__EMSCRIPTEN__)
  return {wumbly_context_lost() != 0, wumbly_context_restorations()};
#else
  return {};
#endif
}

void holdCanvasHandlers(bool hold) {
#if defined(__EMSCRIPTEN__)
  wumbly_hold_canvas_handlers(hold ? 1 : 0);
#else
  (void)hold;
#endif
}

void canvasContextFailed() {
#if defined(__EMSCRIPTEN__)
  wumbly_context_failed();
#endif
}

}  // namespace wumbly
