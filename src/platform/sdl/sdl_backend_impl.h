#pragma once
// What an SdlBackend holds, shared by its files: the window and its
// renderer (sdl_window.cpp), its events (sdl_events.cpp) and its frames
// (sdl_backend.cpp), drawn by the compositor on an SdlRenderTarget.
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/compose/compositor.h"
#include "platform/input/pointer_input.h"
#include "platform/render/canvas_viewport.h"
#include "platform/render/draw_list.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_render_target.h"
#include "platform/sdl/texture_cache.h"
#include "platform/ui/screen.h"

namespace wumbly {

struct SdlBackend::Impl {
  Config config;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;  // headless target
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<TextureCache> textures;
  DrawList list;
  Compositor compositor;
  SdlRenderTarget target;
  Engine* engine = nullptr;
  std::unique_ptr<PointerInput> pointers;
  SDL_Sensor* accelerometer = nullptr;
  int shapeW = 1280, shapeH = 720;  // the canvas's shape, turned for portrait
  CanvasViewport viewport;
  bool software = false;   // bake quads instead of asking SDL to transform them
  std::string gpuRefused;  // why no accelerated renderer was made, when one was asked for
  // The GPU's drawing buffer stays from one frame to the next (the browser's
  // WebGL canvas, asked to keep it): a frame redraws only what changed.
  bool keptFrame = false;
  // The browser's WebGL context: the givings back already answered, whether
  // a frame saw it lost, and whether it came back with no renderer possible.
  int restorations = 0;
  bool contextLost = false;
  bool contextFailed = false;
  bool closed = false;
  bool repaint = true;     // the window's contents are lost or out of date
  bool shownLast = false;  // the last drawIfChanged showed a frame
  bool vsync = false;
  double presentInterval = 1.0 / 60;
  bool fullScreen = false;
  bool videoStarted = false;
  std::optional<SDL_Event> waited;  // taken by waitForEvent, handled by the next poll
  bool input = false;               // a key, button, wheel or finger in the last poll

  ~Impl();
  // The renderer and textures the target draws with, after either changed.
  void useRenderer();
  bool makeHeadlessTarget(int w, int h, std::string* why);
  // Whether this frame can draw: not while the browser has taken the GPU's
  // context away; once it is given back, the renderer and every texture are
  // made again first (the pictures, the painting among them, are all kept on
  // the CPU) and the whole screen is drawn anew.
  bool canDraw();
  bool remakeGpuRenderer();
  // Recomputes where the canvas sits and tells the engine its size.
  void layout();
  void orientationChanged(Orientation o);
  // Draws the whole frame, or with `areas` only those parts of it over what
  // the target shows; `redone` (within the areas) are drawn anew beneath
  // flying particles too.
  void render(const Engine& engine, Picture* capture, const std::vector<PixelRect>* areas = nullptr,
              const std::vector<PixelRect>* redone = nullptr);
  std::vector<PixelRect> settledAreas();
  void readPixels(Picture& capture);
  void handle(const SDL_Event& ev, std::vector<KeyEvent>& keys);
};

}  // namespace wumbly
