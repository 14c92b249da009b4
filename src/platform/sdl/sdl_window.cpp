#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "platform/core/engine.h"
#include "platform/core/failure.h"
#include "platform/core/log.h"
#include "platform/sdl/sdl_backend_impl.h"
#include "platform/sdl/sdl_canvas_present.h"
#include "platform/ui/screen.h"

// The window (or, headless, the off-screen surface), its renderer, and where
// the canvas sits in it.
namespace wumbly {

namespace {

// Whether the machine has a graphics device OpenGL could draw with. Linux
// desktops show each as a render node; elsewhere (Android too) we trust OpenGL.
bool hasGraphicsDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().starts_with("renderD")) return true;
  return false;
#else
  return true;
#endif
}

// SDL's video drivers that show nothing on any screen.
bool drawsNowhere(const char* driver) {
  const std::string name = driver ? driver : "";
  return name == "offscreen" || name == "dummy";
}

// Whether SDL_VIDEODRIVER (a name or a comma-separated list) names `driver`.
bool askedFor(const char* driver) {
  const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (!hint || !driver) return false;
  const std::string list = hint, name = driver;
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    if (list.compare(start, comma - start, name) == 0 && comma - start == name.size()) return true;
    start = comma + 1;
  }
  return false;
}

}  // namespace

SdlBackend::Impl::~Impl() {
  textures.reset();
  target.dropUnderlay();
  if (accelerometer) SDL_SensorClose(accelerometer);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (surface) SDL_FreeSurface(surface);
  if (window) SDL_DestroyWindow(window);
  if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_SENSOR);
}

void SdlBackend::Impl::useRenderer() {
  target.use(renderer, textures.get(), software);
}

bool SdlBackend::Impl::makeHeadlessTarget(int w, int h, std::string* why) {
  textures.reset();
  if (renderer) SDL_DestroyRenderer(renderer);
  if (surface) SDL_FreeSurface(surface);
  renderer = nullptr;
  useRenderer();
  surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    return fail(why, std::string("cannot make an off-screen surface: ") + SDL_GetError());
  }
  renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    return fail(why, std::string("cannot make the software renderer: ") + SDL_GetError());
  }
  textures = std::make_unique<TextureCache>(renderer);
  useRenderer();
  return true;
}

bool SdlBackend::Impl::canDraw() {
  if (software || !window || contextFailed) return !contextFailed;
  const CanvasContext now = canvasContext();
  if (now.lost) {
    if (!contextLost && engine)
      engine->log().write("The browser took the drawing context away: drawing waits for it");
    contextLost = true;
    return false;
  }
  contextLost = false;
  if (now.restorations == restorations) return true;
  restorations = now.restorations;
  return remakeGpuRenderer();
}

bool SdlBackend::Impl::remakeGpuRenderer() {
  // SDL's OpenGL ES 2 renderer keeps its shaders, buffers and textures in the
  // context, and a context given back has none of them: only a new renderer
  // has them again. SDL itself says nothing of it on this platform.
  textures.reset();
  target.dropUnderlay();
  holdCanvasHandlers(true);
  SDL_DestroyRenderer(renderer);
  keepCanvasDrawingBuffer();
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  holdCanvasHandlers(false);
  if (!renderer) {
    contextFailed = true;
    if (engine)
      engine->log().write(std::string("The drawing context came back but cannot be drawn with: ") +
                          SDL_GetError());
    canvasContextFailed();
    useRenderer();
    return false;
  }
  keptFrame = canvasDrawingBufferKept();
  textures = std::make_unique<TextureCache>(renderer);
  useRenderer();
  layout();
  repaint = true;
  if (engine) engine->log().write("The drawing context is back: drawn anew");
  return true;
}

// Recomputes where the canvas sits and tells the engine its size.
void SdlBackend::Impl::layout() {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer, &ow, &oh);
  if (config.sizedByPage && ow > 0 && oh > 0) {
    shapeW = ow;
    shapeH = oh;
  }
  viewport = fitCanvas(ow, oh, shapeW, shapeH);
  float density = 1;
  if (window) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    if (ww > 0) density = float(ow) / float(ww);
  }
  if (engine && viewport.w > 0 && viewport.h > 0) engine->screen().setSize(viewport.w, viewport.h);
  if (pointers) pointers->setViewport(viewport, density);
}

void SdlBackend::Impl::orientationChanged(Orientation o) {
  const bool portrait = o == Orientation::Portrait || o == Orientation::PortraitUpsideDown;
  if (!config.turnable || portrait == (shapeH > shapeW) || shapeW == shapeH) {
    layout();
    return;
  }
  std::swap(shapeW, shapeH);
  if (window) {
    // The desktop stand-in for turning the phone: the window turns too.
    if (!fullScreen) {
      int ww = 0, wh = 0;
      SDL_GetWindowSize(window, &ww, &wh);
      SDL_SetWindowSize(window, wh, ww);
    }
  } else {
    makeHeadlessTarget(shapeW, shapeH, nullptr);
  }
  layout();
}

void SdlBackend::setWindowSize(int width, int height) {
  Impl& d = *impl_;
  if (width <= 0 || height <= 0) return;
  if (d.window) {
    SDL_SetWindowSize(d.window, width, height);
  } else {
    d.shapeW = width;
    d.shapeH = height;
    d.makeHeadlessTarget(width, height, nullptr);
  }
  d.target.dropUnderlay();
  d.layout();
  d.repaint = true;
}

std::unique_ptr<SdlBackend> SdlBackend::create(const Config& config, std::string* why) {
  auto impl = std::make_unique<Impl>();
  impl->config = config;
  impl->shapeW = config.width;
  impl->shapeH = config.height;
  if (config.headless) {
    if (!impl->makeHeadlessTarget(config.width, config.height, why)) return nullptr;
  } else {
    // A touch screen gives fingers of its own; it must not also move finger 0.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // SDL keeps the screen awake by default; we leave that to the scenes that
    // ask for it, and the system's own setting applies everywhere else.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      return failNull(why, std::string("cannot start SDL video: ") + SDL_GetError());
    }
    impl->videoStarted = true;
    // With no display SDL falls back to a driver that draws nowhere: the app
    // would run for ever with no window anyone can see. Only asked for by name
    // (SDL_VIDEODRIVER=offscreen, as tests do) is that a window.
    if (drawsNowhere(SDL_GetCurrentVideoDriver()) && !askedFor(SDL_GetCurrentVideoDriver())) {
      return failNull(why, "no window could be opened");
    }
    SDL_InitSubSystem(SDL_INIT_SENSOR);  // optional: most desktops have none
    impl->window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    config.width, config.height,
                                    // A page's canvas is sized in device pixels by the page itself: SDL's
                                    // own high-density mode would give it a framebuffer at CSS size.
                                    config.sizedByPage ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) {
      return failNull(why, std::string("cannot open a window: ") + SDL_GetError());
    }
    if (!hasGraphicsDevice() && !SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
      // Without a GPU, OpenGL is a software rasteriser of its own (Mesa's
      // llvmpipe): tens of megabytes of compiler and a thread per core to
      // draw what SDL's software renderer, with our baked quads, draws on one
      // thread; and that renderer must write straight into the window rather
      // than through an OpenGL texture.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!impl->renderer) {
      // A GPU where there is one: in a browser SDL's OpenGL ES 2 renderer on
      // WebGL, which the browser may refuse (blocked, or no GPU it trusts).
      keepCanvasDrawingBuffer();
      impl->renderer =
          SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
      if (!impl->renderer) impl->gpuRefused = SDL_GetError();
      impl->keptFrame = impl->renderer && canvasDrawingBufferKept();
      if (impl->renderer) watchCanvasContext();
    }
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
      return failNull(why, std::string("cannot make a renderer: ") + SDL_GetError());
    }
    impl->textures = std::make_unique<TextureCache>(impl->renderer);
    for (int i = 0; i < SDL_NumSensors(); ++i)
      if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
        impl->accelerometer = SDL_SensorOpen(i);
        break;
      }
  }
  SDL_RendererInfo info{};
  const bool haveInfo = SDL_GetRendererInfo(impl->renderer, &info) == 0;
  impl->software = haveInfo && (info.flags & SDL_RENDERER_SOFTWARE);
  impl->useRenderer();
  if (impl->window) {
    impl->vsync = haveInfo && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    // With vsync, presenting keeps to the display's refresh (a 120 Hz screen
    // gets 120 frames); without it, 60 a second is plenty for these games.
    SDL_DisplayMode mode{};
    const int display = std::max(0, SDL_GetWindowDisplayIndex(impl->window));
    if (impl->vsync && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
      impl->presentInterval = 1.0 / mode.refresh_rate;
      // Drawing on the CPU, 30 frames a second is what a child's eye needs of
      // a pulsing hint or a flying spark, at half the cost of 60. The browser
      // paces frames by the display itself, and drawing on the CPU hands its
      // canvas only the rectangles that changed: a finger there is followed
      // at the display's rate.
#if !defined(__EMSCRIPTEN__)
    if (impl->software) impl->presentInterval = 1.0 / 30;
#endif
  }
  impl->layout();
  return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(impl)));
}

void SdlBackend::toggleFullScreen() {
  Impl& d = *impl_;
  if (!d.window) return;
  d.fullScreen = !d.fullScreen;
  SDL_SetWindowFullscreen(d.window, d.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  d.layout();
}

}  // namespace wumbly
