#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <tuple>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/input/pointer_input.h"
#include "platform/render/canvas_viewport.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite_baker.h"
#include "platform/render/tinted_sprite.h"
#if defined(WUMBLY_SDL_MIXER)
#include "platform/sdl/mixer_audio_out.h"
#endif
#include "platform/sdl/sdl_audio_out.h"
#include "platform/sdl/texture_cache.h"
#include "platform/ui/screen.h"

namespace wumbly {

namespace {

Uint8 channel(float v) {
  return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}

const char* keyName(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return "Escape";
    case SDLK_F11:
      return "F11";
    case SDLK_LEFT:
      return "Left";
    case SDLK_RIGHT:
      return "Right";
    case SDLK_UP:
      return "Up";
    case SDLK_DOWN:
      return "Down";
    default:
      return nullptr;
  }
}

constexpr float kStandardGravity = 9.80665f;
// Turns a particle is drawn at, without a GPU: a step of 15 degrees, as far
// as a spark spinning its fastest turns between two frames at 12 a second.
constexpr int kParticleTurns = 24;
// Particle bakes kept at most (a few megabytes of small sprites).
constexpr std::size_t kParticleBakesKept = 2048;
// A copy leaves out what is drawn over it later only when that is at least
// this big: each piece is a copy of its own.
constexpr long kCoveredPixels = 32 * 32;

// A plain upright rectangle is a fill, drawn without a bake.
bool isFill(const DrawCommand& cmd) {
  return !cmd.picture && cmd.angle == 0;
}

// Where a fill lands, in canvas pixels.
PixelRect fillPlace(const DrawCommand& cmd) {
  return {int(std::lround(cmd.centre.x - cmd.size.x / 2)), int(std::lround(cmd.centre.y - cmd.size.y / 2)),
          int(std::lround(cmd.size.x)), int(std::lround(cmd.size.y))};
}

// Where a bake of w x h pixels lands, centred on its command, in canvas pixels.
PixelRect bakePlace(const DrawCommand& cmd, int w, int h) {
  return {int(std::lround(cmd.centre.x - w / 2.f)), int(std::lround(cmd.centre.y - h / 2.f)), w, h};
}

// How a quad is baked for the software renderer. Quarter pixels and quarter
// degrees: a still scene reuses its bakes, and a moving one does not bake
// more often than it shows.
BakeRequest bakeRequest(const DrawCommand& cmd) {
  auto quarter = [](float v) { return std::round(v * 4) / 4; };
  BakeRequest req;
  if (cmd.picture) {
    req.srcX = int(std::lround(cmd.srcX));
    req.srcY = int(std::lround(cmd.srcY));
    req.srcW = std::max(1, int(std::lround(cmd.srcW)));
    req.srcH = std::max(1, int(std::lround(cmd.srcH)));
  }
  req.width = quarter(cmd.size.x);
  req.height = quarter(cmd.size.y);
  req.angle = quarter(cmd.angle);
  req.flip = cmd.flip;
  req.r = channel(cmd.color.r);
  req.g = channel(cmd.color.g);
  req.b = channel(cmd.color.b);
  req.a = channel(cmd.color.a);
  return req;
}

// Copies a rectangle of pixels between two surfaces of one 32-bit format.
void copyPixels(SDL_Surface* from, int fx, int fy, SDL_Surface* to, int tx, int ty, int w, int h) {
  if (w <= 0 || h <= 0) return;
  const bool lockFrom = SDL_MUSTLOCK(from), lockTo = SDL_MUSTLOCK(to);
  if (lockFrom && SDL_LockSurface(from) != 0) return;
  if (lockTo && SDL_LockSurface(to) != 0) {
    if (lockFrom) SDL_UnlockSurface(from);
    return;
  }
  const auto* src =
      static_cast<const Uint8*>(from->pixels) + std::size_t(fy) * from->pitch + std::size_t(fx) * 4;
  auto* dst = static_cast<Uint8*>(to->pixels) + std::size_t(ty) * to->pitch + std::size_t(tx) * 4;
  for (int y = 0; y < h; ++y)
    std::copy_n(src + std::size_t(y) * from->pitch, std::size_t(w) * 4, dst + std::size_t(y) * to->pitch);
  if (lockTo) SDL_UnlockSurface(to);
  if (lockFrom) SDL_UnlockSurface(from);
}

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

struct SdlBackend::Impl {
  Config config;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;  // headless target
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<TextureCache> textures;
  DrawList list;
  Engine* engine = nullptr;
  std::unique_ptr<PointerInput> pointers;
  SDL_Sensor* accelerometer = nullptr;
  int shapeW = 1280, shapeH = 720;  // the canvas's shape, turned for portrait
  CanvasViewport viewport;
  bool software = false;         // bake quads instead of asking SDL to transform them
  bool rendererPending = false;  // renderer commands not yet on the surface
  // What a frame being drawn found out about each of its commands' bakes:
  // a command reaching into many areas is looked up once.
  struct Looked {
    SDL_Surface* surface = nullptr;
    const PixelRuns* runs = nullptr;
    bool opaqueKnown = false;
    PixelRect opaque;
  };
  const DrawCommand* lookedFirst = nullptr;
  std::vector<Looked> looked;
  Looked* lookedUp(const DrawCommand& cmd) {
    if (!lookedFirst || &cmd < lookedFirst || &cmd >= lookedFirst + looked.size()) return nullptr;
    return &looked[std::size_t(&cmd - lookedFirst)];
  }
  SDL_Surface* bakedSurface(const DrawCommand& cmd, const BakeRequest& req, const PixelRuns** runs) {
    Looked* l = lookedUp(cmd);
    if (l && l->surface) {
      if (runs) *runs = l->runs;
      return l->surface;
    }
    const PixelRuns* found = nullptr;
    SDL_Surface* surface = textures->bakedSurface(cmd.picture, req, &found);
    if (l) {
      l->surface = surface;
      l->runs = found;
    }
    if (runs) *runs = found;
    return surface;
  }
  SDL_Rect surfaceClip{};  // the blit target's clip while drawing
  // Where baked quads are blitted past the renderer: the headless surface,
  // or the window's own pixels under the software renderer (taken again
  // each frame, since a resize replaces them). Null: through the renderer.
  SDL_Surface* blitTarget = nullptr;
  // Without a GPU, what lies beneath the first particle batch (the still
  // background, pictures and keys under flying sparks) is kept here as the
  // target's pixels: a frame in which only the sparks and what is above
  // them changed copies it back and draws just those, rather than every
  // picture under them again. `underlayHolds` is what it shows.
  SDL_Surface* underlay = nullptr;
  std::vector<DrawCommand> underlayHolds;
  bool underlayKept = false;  // underlayHolds says what it shows
  // Particle sprites at the sizes and turns drawn, while particles fly.
  using ParticleKey = std::tuple<const Picture*, int, int, int, bool>;
  struct ParticleBake {
    std::weak_ptr<const Picture> source;
    TintedSprite sprite;
  };
  std::map<ParticleKey, ParticleBake> particleSprites;
  bool closed = false;
  bool repaint = true;     // the window's contents are lost or out of date
  bool shownLast = false;  // the last drawIfChanged showed a frame
  bool vsync = false;
  double presentInterval = 1.0 / 60;
  bool fullScreen = false;
  bool videoStarted = false;
  std::optional<SDL_Event> waited;  // taken by waitForEvent, handled by the next poll
  bool input = false;               // a key, button, wheel or finger in the last poll

  ~Impl() {
    textures.reset();
    if (underlay) SDL_FreeSurface(underlay);
    if (accelerometer) SDL_SensorClose(accelerometer);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_SENSOR);
  }

  bool makeHeadlessTarget(int w, int h, std::string* why) {
    textures.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    renderer = nullptr;
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
      if (why) *why = std::string("cannot make an off-screen surface: ") + SDL_GetError();
      return false;
    }
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
      if (why) *why = std::string("cannot make the software renderer: ") + SDL_GetError();
      return false;
    }
    textures = std::make_unique<TextureCache>(renderer);
    return true;
  }

  // Recomputes where the canvas sits and tells the engine its size.
  void layout() {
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

  void orientationChanged(Orientation o) {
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

  // `covered` (canvas pixels) is drawn over wholly by something opaque
  // later in the frame: a bake copied straight onto the target leaves it out.
  void executeBaked(const DrawCommand& cmd, const PixelRect& covered = {}) {
    if (isFill(cmd)) {
      // The cheapest thing there is.
      SDL_SetRenderDrawColor(renderer, channel(cmd.color.r), channel(cmd.color.g), channel(cmd.color.b),
                             channel(cmd.color.a));
      SDL_SetRenderDrawBlendMode(renderer, cmd.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      const PixelRect at = fillPlace(cmd);
      const SDL_Rect r{at.x, at.y, at.w, at.h};
      SDL_RenderFillRect(renderer, &r);
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
      rendererPending = true;
      return;
    }
    const BakeRequest req = bakeRequest(cmd);
    if (blitTarget) {
      // Straight onto the target's pixels, past the renderer.
      const PixelRuns* runs = nullptr;
      SDL_Surface* baked = bakedSurface(cmd, req, &runs);
      if (!baked) return;
      if (rendererPending) {
        SDL_RenderFlush(renderer);
        // The renderer sets the surface's clip for its own drawing.
        SDL_SetClipRect(blitTarget, &surfaceClip);
      }
      rendererPending = false;
      const PixelRect at = bakePlace(cmd, baked->w, baked->h);
      SDL_Rect dst{viewport.x + at.x, viewport.y + at.y, at.w, at.h};
      SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
      if (SDL_GetSurfaceBlendMode(baked, &mode) == 0 && mode == SDL_BLENDMODE_NONE &&
          baked->format->format == blitTarget->format->format && baked->format->BytesPerPixel == 4) {
        // A plain copy, row by row: SDL's own streams past the cache (or
        // moves eight bytes at a time), the C library's is much the quicker.
        SDL_Rect clipped;
        if (!SDL_IntersectRect(&dst, &blitTarget->clip_rect, &clipped)) return;
        const PixelRect shown{clipped.x, clipped.y, clipped.w, clipped.h};
        auto copy = [&](const PixelRect& r) {
          if (!r.empty()) copyPixels(baked, r.x - dst.x, r.y - dst.y, blitTarget, r.x, r.y, r.w, r.h);
        };
        const PixelRect hole =
            PixelRect{viewport.x + covered.x, viewport.y + covered.y, covered.w, covered.h}.clippedTo(shown);
        if (hole.empty()) {
          copy(shown);
        } else {
          for (const PixelRect& r : shown.around(hole)) copy(r);
        }
        return;
      }
      const SDL_PixelFormat &from = *baked->format, &to = *blitTarget->format;
      if (runs && to.BytesPerPixel == 4 && from.Rmask == to.Rmask && from.Gmask == to.Gmask &&
          from.Bmask == to.Bmask && !SDL_MUSTLOCK(blitTarget)) {
        const SDL_Rect& clip = blitTarget->clip_rect;
        runs->draw(static_cast<const std::uint32_t*>(baked->pixels), std::size_t(baked->pitch) / 4,
                   static_cast<std::uint32_t*>(blitTarget->pixels), std::size_t(blitTarget->pitch) / 4, dst.x,
                   dst.y, clip.x, clip.y, clip.w, clip.h);
        return;
      }
      SDL_BlitSurface(baked, nullptr, blitTarget, &dst);
      return;
    }
    int w = 0, h = 0;
    SDL_Texture* tex = textures->baked(cmd.picture, req, w, h);
    if (!tex) return;
    const PixelRect at = bakePlace(cmd, w, h);
    const SDL_Rect dst{at.x, at.y, at.w, at.h};
    SDL_RenderCopy(renderer, tex, nullptr, &dst);
  }

  // The pixels a command paints wholly, with nothing showing through
  // (canvas pixels; empty when none or not known): a plain colour, or the
  // largest opaque part of a bake blitted onto the target. `bake` makes the
  // bake when it is not made yet.
  PixelRect opaqueInside(const DrawCommand& cmd, bool bake) {
    if (!blitTarget || !software || cmd.kind != DrawCommand::Kind::Quad || cmd.particles) return {};
    if (isFill(cmd)) return cmd.color.a >= 1 ? fillPlace(cmd) : PixelRect{};
    Looked* l = lookedUp(cmd);
    if (l && l->opaqueKnown) return l->opaque;
    const BakeRequest req = bakeRequest(cmd);
    if (bake && !bakedSurface(cmd, req, nullptr)) return {};
    int w = 0, h = 0;
    std::array<int, 4> part{};
    PixelRect found;
    if (textures->opaquePart(cmd.picture, req, w, h, part)) {
      const PixelRect at = bakePlace(cmd, w, h);
      found = {at.x + part[0], at.y + part[1], part[2], part[3]};
    }
    // Not made yet is not known yet: a later area may bake it.
    if (l && (bake || !found.empty())) {
      l->opaqueKnown = true;
      l->opaque = found;
    }
    return found;
  }

  // Draws the whole frame, or with `areas` only those parts of it (canvas
  // pixels) over what the target already shows.
  void render(const Engine& engine, Picture* capture, const std::vector<PixelRect>* areas = nullptr);
  // The underlay for a canvas of w x h in the blit target's format; false
  // when there is none (and none could be made): then nothing is kept.
  bool keepUnderlay(int w, int h);
  void dropUnderlay() {
    if (underlay) SDL_FreeSurface(underlay);
    underlay = nullptr;
    underlayHolds.clear();
    underlayKept = false;
  }
  void flushRenderer() {
    if (!rendererPending) return;
    SDL_RenderFlush(renderer);
    rendererPending = false;
  }
  void readPixels(Picture& capture);
  void handle(const SDL_Event& ev, std::vector<KeyEvent>& keys);

  // A particle batch onto the blit target: each particle its sprite baked
  // at its size, turned to the nearest of kParticleTurns steps, and blended
  // tinted as it is copied, so that a spark costs one small copy and its
  // bakes are made once for the few hundred sizes and turns a burst shows.
  // SDL's own triangles would make and blend a scratch surface for every
  // one of them.
  void executeParticles(const DrawCommand& cmd) {
    constexpr float kStep = 360.f / kParticleTurns;
    const SDL_PixelFormat& f = *blitTarget->format;
    if (f.BytesPerPixel != 4 || SDL_MUSTLOCK(blitTarget)) return;
    flushRenderer();
    TintedSprite::Target target;
    target.pixels = static_cast<std::uint8_t*>(blitTarget->pixels);
    target.pitch = blitTarget->pitch;
    target.rShift = f.Rshift;
    target.gShift = f.Gshift;
    target.bShift = f.Bshift;
    target.aShift = f.Amask ? f.Ashift : -1;
    SDL_Rect clip{};
    SDL_IntersectRect(&surfaceClip, &blitTarget->clip_rect, &clip);
    target.clipX = clip.x;
    target.clipY = clip.y;
    target.clipW = clip.w;
    target.clipH = clip.h;
    for (std::size_t i = 0; i + 5 < cmd.vertices.size(); i += 6) {
      // Corners as the list lays them: top-left, top-right, bottom-right, ..., bottom-left.
      const MeshVertex &tl = cmd.vertices[i], &tr = cmd.vertices[i + 1], &br = cmd.vertices[i + 2],
                       &bl = cmd.vertices[i + 5];
      const Vec2 across = tr.position - tl.position, down = bl.position - tl.position;
      const float w = std::hypot(across.x, across.y), h = std::hypot(down.x, down.y);
      if (w < 0.5f || h < 0.5f) continue;
      const int turn = int(std::lround(std::atan2(across.y, across.x) * 180.f / 3.14159265f / kStep));
      // The picture's rows run against the turned quad's own down: mirrored.
      const bool flip = across.x * down.y - across.y * down.x < 0;
      const TintedSprite* sprite =
          particleSprite(cmd.picture, int(std::max(1.f, std::round(w))), int(std::max(1.f, std::round(h))),
                         (turn % kParticleTurns + kParticleTurns) % kParticleTurns, flip);
      if (!sprite) continue;
      const Vec2 centre{(tl.position.x + br.position.x) / 2, (tl.position.y + br.position.y) / 2};
      sprite->draw(target, viewport.x + int(std::lround(centre.x - sprite->width() / 2.f)),
                   viewport.y + int(std::lround(centre.y - sprite->height() / 2.f)), channel(tl.color.r),
                   channel(tl.color.g), channel(tl.color.b), channel(tl.color.a));
    }
  }

  // The particle sprite (null: a plain white square) at w x h, turned `turn`
  // steps: shrunk upright first, so that turning it takes a sample a pixel
  // where the sprite itself would take sixteen.
  const TintedSprite* particleSprite(const PictureRef& sprite, int w, int h, int turn, bool flip) {
    const ParticleKey key{sprite.get(), w, h, turn, flip};
    auto it = particleSprites.find(key);
    if (it != particleSprites.end() && it->second.source.lock() == sprite) return &it->second.sprite;
    // Sizes and turns are few, but a scene whose particles never stop must
    // not collect them without end.
    if (particleSprites.size() >= kParticleBakesKept) particleSprites.clear();
    Picture sized;
    BakeRequest req;
    req.width = float(w);
    req.height = float(h);
    if (sprite) {
      req.srcW = sprite->width;
      req.srcH = sprite->height;
      sized = bakeQuad(sprite.get(), req);
      req.srcW = sized.width;
      req.srcH = sized.height;
    }
    req.angle = float(turn) * 360.f / kParticleTurns;
    req.flip = flip;
    ParticleBake& bake = particleSprites[key];
    bake.source = sprite;
    bake.sprite = TintedSprite(bakeQuad(sprite ? &sized : nullptr, req));
    return &bake.sprite;
  }

  void execute(const DrawCommand& cmd, const PixelRect& covered = {}) {
    if (cmd.kind == DrawCommand::Kind::Quad && software) {
      executeBaked(cmd, covered);
      return;
    }
    if (cmd.particles && software && blitTarget) {
      executeParticles(cmd);
      return;
    }
    rendererPending = true;
    if (cmd.kind == DrawCommand::Kind::Quad) {
      SDL_Texture* tex = cmd.picture ? textures->get(cmd.picture) : textures->white();
      if (!tex) return;
      SDL_SetTextureColorMod(tex, channel(cmd.color.r), channel(cmd.color.g), channel(cmd.color.b));
      SDL_SetTextureAlphaMod(tex, channel(cmd.color.a));
      SDL_Rect src{0, 0, 1, 1};
      if (cmd.picture)
        src = {int(std::lround(cmd.srcX)), int(std::lround(cmd.srcY)),
               std::max(1, int(std::lround(cmd.srcW))), std::max(1, int(std::lround(cmd.srcH)))};
      const SDL_FRect dst{cmd.centre.x - cmd.size.x / 2, cmd.centre.y - cmd.size.y / 2, cmd.size.x,
                          cmd.size.y};
      if (cmd.angle == 0 && !cmd.flip)
        SDL_RenderCopyF(renderer, tex, &src, &dst);
      else
        SDL_RenderCopyExF(renderer, tex, &src, &dst, cmd.angle, nullptr,
                          cmd.flip ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
      return;
    }
    SDL_Texture* tex = cmd.picture ? textures->get(cmd.picture) : nullptr;
    if (cmd.picture && !tex) return;
    if (tex) {
      SDL_SetTextureColorMod(tex, 255, 255, 255);
      SDL_SetTextureAlphaMod(tex, 255);
    }
    std::vector<SDL_Vertex> v;
    v.reserve(cmd.vertices.size());
    for (const MeshVertex& m : cmd.vertices)
      v.push_back({{m.position.x, m.position.y},
                   {channel(m.color.r), channel(m.color.g), channel(m.color.b), channel(m.color.a)},
                   {m.uv.x, m.uv.y}});
    SDL_RenderGeometry(renderer, tex, v.data(), int(v.size()), nullptr, 0);
  }
};

SdlBackend::SdlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlBackend::~SdlBackend() = default;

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
      if (why) *why = std::string("cannot start SDL video: ") + SDL_GetError();
      return nullptr;
    }
    impl->videoStarted = true;
    // With no display SDL falls back to a driver that draws nowhere: the app
    // would run for ever with no window anyone can see. Only asked for by name
    // (SDL_VIDEODRIVER=offscreen, as tests do) is that a window.
    if (drawsNowhere(SDL_GetCurrentVideoDriver()) && !askedFor(SDL_GetCurrentVideoDriver())) {
      if (why) *why = "no window could be opened";
      return nullptr;
    }
    SDL_InitSubSystem(SDL_INIT_SENSOR);  // optional: most desktops have none
    impl->window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    config.width, config.height,
                                    // A page's canvas is sized in device pixels by the page itself: SDL's
                                    // own high-density mode would give it a framebuffer at CSS size.
                                    config.sizedByPage ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) {
      if (why) *why = std::string("cannot open a window: ") + SDL_GetError();
      return nullptr;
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
    if (!impl->renderer)
      impl->renderer =
          SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
      if (why) *why = std::string("cannot make a renderer: ") + SDL_GetError();
      return nullptr;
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
  if (impl->window) {
    impl->vsync = haveInfo && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    // With vsync, presenting keeps to the display's refresh (a 120 Hz screen
    // gets 120 frames); without it, 60 a second is plenty for these games.
    SDL_DisplayMode mode{};
    const int display = std::max(0, SDL_GetWindowDisplayIndex(impl->window));
    if (impl->vsync && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
      impl->presentInterval = 1.0 / mode.refresh_rate;
    // Drawing on the CPU, 30 frames a second is what a child's eye needs of
    // a pulsing hint or a flying spark, at half the cost of 60.
    if (impl->software) impl->presentInterval = 1.0 / 30;
  }
  impl->layout();
  return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(impl)));
}

bool SdlBackend::headless() const {
  return impl_->config.headless;
}

std::string SdlBackend::rendererName() const {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(impl_->renderer, &info) != 0 || !info.name) return "unknown";
  return info.name;
}

void SdlBackend::attach(Engine& engine) {
  Impl& d = *impl_;
  d.engine = &engine;
  d.pointers = std::make_unique<PointerInput>(engine);
  engine.input().setDeviceType(DeviceType::Desktop);
  engine.screen().onOrientationChange([&d](Orientation o) { d.orientationChanged(o); });
  engine.screen().onSleepTimeoutChange([&d](int t) {
    if (d.config.headless) return;
    if (t == Screen::kNeverSleep)
      SDL_DisableScreenSaver();
    else
      SDL_EnableScreenSaver();
  });
  d.layout();
}

void SdlBackend::setTextRasterizer(TextRasterizer* text) {
  impl_->list = DrawList(text);
}

std::vector<SdlBackend::KeyEvent> SdlBackend::pollEvents() {
  Impl& d = *impl_;
  std::vector<KeyEvent> keys;
  d.input = false;
  if (d.config.headless) return keys;
  if (d.waited) d.handle(*d.waited, keys);
  d.waited.reset();
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) d.handle(ev, keys);
  if (d.accelerometer && d.engine) {
    float a[3] = {0, 0, 0};
    if (SDL_SensorGetData(d.accelerometer, a, 3) == 0)
      // SDL reports the push that holds the device up, in m/s^2; the games
      // expect the pull of gravity in g (lying flat face up: z = -1).
      d.engine->input().setAcceleration(
          {-a[0] / kStandardGravity, -a[1] / kStandardGravity, -a[2] / kStandardGravity});
  }
  return keys;
}

void SdlBackend::waitForEvent(double seconds) {
  Impl& d = *impl_;
  if (d.config.headless || d.waited || seconds <= 0) return;
  // Whole milliseconds, rounded up: waking a hair before a timer is due
  // would cost a frame that does nothing and a second wait.
  const int ms = int(std::min(std::ceil(seconds * 1000), 60000.0));
  SDL_Event ev;
  if (SDL_WaitEventTimeout(&ev, ms) == 1) d.waited = ev;
}

void SdlBackend::Impl::handle(const SDL_Event& ev, std::vector<KeyEvent>& keys) {
  Impl& d = *this;
  // A mouse passing over without a button held moves nothing in these
  // games: it is no finger to answer at the full rate.
  const bool hover = ev.type == SDL_MOUSEMOTION && ev.motion.state == 0;
  if (((ev.type >= SDL_KEYDOWN && ev.type < SDL_JOYAXISMOTION) && !hover) ||
      (ev.type >= SDL_FINGERDOWN && ev.type <= SDL_FINGERMOTION))
    d.input = true;
  switch (ev.type) {
    case SDL_QUIT:
      d.closed = true;
      break;
    case SDL_WINDOWEVENT:
      switch (ev.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          d.layout();
          d.repaint = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (d.pointers) d.pointers->cancelAll();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          // The system may have thrown the window's pixels away.
          d.repaint = true;
          break;
        default:
          break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      d.repaint = true;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (ev.key.repeat) break;
      if (const char* name = keyName(ev.key.keysym.sym)) keys.push_back({name, ev.type == SDL_KEYDOWN});
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (d.pointers && ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
        d.pointers->mouseDown({float(ev.button.x), float(ev.button.y)});
      break;
    case SDL_MOUSEBUTTONUP:
      if (d.pointers && ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
        d.pointers->mouseUp({float(ev.button.x), float(ev.button.y)});
      break;
    case SDL_MOUSEMOTION:
      if (d.pointers && ev.motion.which != SDL_TOUCH_MOUSEID)
        d.pointers->mouseMove({float(ev.motion.x), float(ev.motion.y)});
      break;
    case SDL_MOUSEWHEEL:
      if (d.pointers) d.pointers->wheel(ev.wheel.preciseY, {float(ev.wheel.mouseX), float(ev.wheel.mouseY)});
      break;
    case SDL_FINGERDOWN:
      if (d.pointers) d.pointers->fingerDown(ev.tfinger.fingerId, {ev.tfinger.x, ev.tfinger.y});
      break;
    case SDL_FINGERMOTION:
      if (d.pointers) d.pointers->fingerMove(ev.tfinger.fingerId, {ev.tfinger.x, ev.tfinger.y});
      break;
    case SDL_FINGERUP:
      if (d.pointers) d.pointers->fingerUp(ev.tfinger.fingerId, {ev.tfinger.x, ev.tfinger.y});
      break;
    default:
      break;
  }
}

bool SdlBackend::closeRequested() const {
  return impl_->closed;
}

void SdlBackend::toggleFullScreen() {
  Impl& d = *impl_;
  if (!d.window) return;
  d.fullScreen = !d.fullScreen;
  SDL_SetWindowFullscreen(d.window, d.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  d.layout();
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
  d.dropUnderlay();
  d.layout();
  d.repaint = true;
}

void SdlBackend::drawAlone(const PictureRef& picture, float share, Picture* capture) {
  Impl& d = *impl_;
  d.flushRenderer();
  SDL_SetRenderDrawColor(d.renderer, 0, 0, 0, 255);
  SDL_RenderSetViewport(d.renderer, nullptr);
  SDL_RenderSetClipRect(d.renderer, nullptr);
  SDL_RenderClear(d.renderer);
  SDL_Texture* tex = picture ? d.textures->get(picture) : nullptr;
  const CanvasViewport& vp = d.viewport;
  if (tex && picture->width > 0 && picture->height > 0) {
    const float side = share * float(std::min(vp.w, vp.h));
    const float scale = side / float(std::max(picture->width, picture->height));
    const float w = float(picture->width) * scale, h = float(picture->height) * scale;
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    const SDL_FRect dst{float(vp.x) + (float(vp.w) - w) / 2, float(vp.y) + (float(vp.h) - h) / 2, w, h};
    SDL_RenderCopyF(d.renderer, tex, nullptr, &dst);
  }
  if (capture) d.readPixels(*capture);
  if (d.window) SDL_RenderPresent(d.renderer);
  // What the window shows is no frame of the scene's.
  d.dropUnderlay();
  d.repaint = true;
}

void SdlBackend::draw(const Engine& engine, Picture* capture) {
  impl_->list.build(engine);
  impl_->render(engine, capture);
}

bool SdlBackend::drawIfChanged(const Engine& engine) {
  Impl& d = *impl_;
  d.list.build(engine);
  const bool scaled = d.viewport.w != engine.screen().width() || d.viewport.h != engine.screen().height();
  if (!d.repaint && d.list.sameAsPrevious()) {
    // Gone still: what earlier frames baked and this one does not show
    // (the screen before, the passing frames of an animation) can go.
    if (d.shownLast) d.textures->dropUnused();
    d.shownLast = false;
    return false;
  }
  if (d.software && !d.repaint && !scaled) {
    // The target keeps the last frame: draw again only what changed.
    // Only bakes already made can hide what changed: they were on the
    // last frame too.
    const std::vector<PixelRect> areas =
        d.list.changedAreas({0, 0, d.viewport.w, d.viewport.h},
                            [&d](const DrawCommand& cmd) { return d.opaqueInside(cmd, false); });
    d.render(engine, nullptr, &areas);
  } else {
    d.render(engine, nullptr);
  }
  d.shownLast = true;
  return true;
}

double SdlBackend::presentInterval() const {
  return impl_->presentInterval;
}

double SdlBackend::ambientInterval() const {
  // Sparks, drifting clouds and a pulsing hint look as alive at 12 frames a
  // second; drawn on the CPU, each frame of them is a copy of every pixel
  // they cross, so they get 12 and a finger's answer gets the full rate.
  return impl_->software ? std::max(impl_->presentInterval, 1.0 / 12) : impl_->presentInterval;
}

bool SdlBackend::sawInput() const {
  return impl_->input;
}

bool SdlBackend::vsync() const {
  return impl_->vsync;
}

void SdlBackend::Impl::render(const Engine& engine, Picture* capture, const std::vector<PixelRect>* areas) {
  Impl& d = *this;
  SDL_RenderSetViewport(d.renderer, nullptr);
  SDL_RenderSetClipRect(d.renderer, nullptr);
  SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_NONE);
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(d.renderer, &ow, &oh);
  if (!areas && (d.viewport.x > 0 || d.viewport.y > 0 || d.viewport.w < ow || d.viewport.h < oh)) {
    SDL_SetRenderDrawColor(d.renderer, 0, 0, 0, 255);  // the bars
    SDL_RenderClear(d.renderer);
    d.rendererPending = true;
  }
  const SDL_Rect vp{d.viewport.x, d.viewport.y, d.viewport.w, d.viewport.h};
  SDL_RenderSetViewport(d.renderer, &vp);
  // The list is in screen pixels; the viewport may differ from the screen
  // for the one frame after a resize, so scale to fit.
  const float sx = engine.screen().width() > 0 ? float(vp.w) / float(engine.screen().width()) : 1.f;
  const float sy = engine.screen().height() > 0 ? float(vp.h) / float(engine.screen().height()) : 1.f;
  const bool scaled = std::fabs(sx - 1) > 1e-4f || std::fabs(sy - 1) > 1e-4f;
  const std::vector<PixelRect> whole{{0, 0, vp.w, vp.h}};
  const std::vector<DrawCommand>& commands = d.list.commands();
  // Only drawing by areas asks where each command reaches.
  std::vector<PixelRect> bounds;
  if (areas) {
    bounds.reserve(commands.size());
    for (const DrawCommand& cmd : commands) bounds.push_back(commandBounds(cmd));
  }
  const Color bg = d.list.background();
  d.blitTarget = d.surface;
  if (d.window && d.software) {
    // The window's pixels, which the software renderer draws into too; bakes
    // are kept in their format, so that a copy is a copy.
    d.blitTarget = SDL_GetWindowSurface(d.window);
    // A window without an alpha channel (X11's RGB888, the browser canvas's
    // BGR888) gets bakes with the same layout plus alpha: SDL blends those
    // onto it on its fast path.
    if (d.blitTarget) {
      const Uint32 own = d.blitTarget->format->format;
      d.textures->setSurfaceFormat(own == SDL_PIXELFORMAT_RGB888   ? Uint32(SDL_PIXELFORMAT_ARGB8888)
                                   : own == SDL_PIXELFORMAT_BGR888 ? Uint32(SDL_PIXELFORMAT_ABGR8888)
                                                                   : own,
                                   own);
    }
  }
  std::vector<char> executed(commands.size(), 0);
  d.lookedFirst = commands.data();
  d.looked.assign(commands.size(), Impl::Looked{});
  // The next list may lie where this one did: its findings go with the frame.
  struct Forget {
    Impl& d;
    ~Forget() { d.lookedFirst = nullptr; }
  } forget{d};
  // Draws commands [from, to) that reach into `area` over the background,
  // over the underlay's pixels, or over what it shows.
  enum class Over { Background, Underlay, Shown };
  std::vector<std::size_t> hit;  // the commands reaching into an area
  std::vector<PixelRect> covered;
  auto paint = [&](const PixelRect& area, std::size_t from, std::size_t to, Over over) {
    // Every command that reaches into it is drawn again, clipped to it, over
    // the pixels the last frame left. The clip is set in window pixels,
    // before the scale.
    SDL_RenderSetScale(d.renderer, 1, 1);
    if (over == Over::Underlay) {
      d.flushRenderer();
      copyPixels(d.underlay, area.x, area.y, d.blitTarget, vp.x + area.x, vp.y + area.y, area.w, area.h);
    }
    const SDL_Rect clip{area.x, area.y, area.w, area.h};
    SDL_RenderSetClipRect(d.renderer, &clip);
    if (over == Over::Background) {
      SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(d.renderer, channel(bg.r), channel(bg.g), channel(bg.b), 255);
      SDL_RenderFillRect(d.renderer, nullptr);
      d.rendererPending = true;
    }
    SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_BLEND);
    d.surfaceClip = {vp.x + area.x, vp.y + area.y, area.w, area.h};
    if (d.blitTarget) SDL_SetClipRect(d.blitTarget, &d.surfaceClip);
    if (scaled) SDL_RenderSetScale(d.renderer, sx, sy);
    hit.clear();
    for (std::size_t i = from; i < to; ++i)
      if (!areas || bounds[i].intersects(area)) hit.push_back(i);
    // What each is drawn over by later, opaque: the largest such part of
    // the area (a cloud's white middle over the sky), found back to front.
    covered.assign(hit.size(), PixelRect{});
    if (!scaled)
      for (std::size_t k = hit.size(); k-- > 1;) {
        const PixelRect mine = d.opaqueInside(commands[hit[k]], false).clippedTo(area);
        covered[k - 1] = mine.area() > covered[k].area() ? mine : covered[k];
      }
    for (std::size_t k = 0; k < hit.size(); ++k) {
      d.execute(commands[hit[k]], covered[k].area() >= kCoveredPixels ? covered[k] : PixelRect{});
      executed[hit[k]] = 1;
    }
  };
  // Where a command reaches with nothing showing through, nothing beneath
  // it need be drawn.
  auto opaqueRect = [&](const DrawCommand& cmd, PixelRect& out) {
    if (scaled) return false;
    out = d.opaqueInside(cmd, true);
    return !out.empty();
  };
  // Draws `area` from the topmost command in [from, to) that hides all of
  // it, with neither the background nor anything beneath. One that hides at
  // least half of it (a half of a scrolling sky, a band of opaque hills)
  // cuts it: its part is drawn so, and the rest (the strips above and
  // below it, and beside it) looked at again.
  auto paintCovered = [&](auto& self, const PixelRect& area, std::size_t from, std::size_t to, Over over,
                          int cuts) -> void {
    const long half = (area.area() + 1) / 2;
    for (std::size_t i = to; i-- > from;) {
      const DrawCommand& cmd = commands[i];
      if (cmd.kind != DrawCommand::Kind::Quad) continue;
      // Cheap first: where its quad lies must reach over half the area.
      const float ox = std::min(cmd.centre.x + cmd.size.x / 2, float(area.x + area.w)) -
                       std::max(cmd.centre.x - cmd.size.x / 2, float(area.x));
      const float oy = std::min(cmd.centre.y + cmd.size.y / 2, float(area.y + area.h)) -
                       std::max(cmd.centre.y - cmd.size.y / 2, float(area.y));
      PixelRect cover;
      if (ox <= 0 || oy <= 0 || double(ox + 1) * double(oy + 1) < double(half) || !opaqueRect(cmd, cover))
        continue;
      const PixelRect hidden = cover.clippedTo(area);
      if (hidden == area) {
        paint(area, i, to, Over::Shown);
        return;
      }
      if (cuts == 0 || hidden.area() < half) continue;
      paint(hidden, i, to, Over::Shown);
      for (const PixelRect& part : area.around(hidden))
        if (!part.empty()) self(self, part, from, to, over, cuts - 1);
      return;
    }
    paint(area, from, to, over);
  };
  constexpr int kCuts = 2;
  // Beneath the first particle batch lies what the underlay keeps.
  std::size_t split = commands.size();
  if (d.blitTarget && !scaled)
    for (std::size_t i = 0; i < commands.size() && split == commands.size(); ++i)
      if (commands[i].particles) split = i;
  std::vector<PixelRect> drawn = areas ? *areas : whole;
  if (split < commands.size() && d.keepUnderlay(vp.w, vp.h)) {
    const std::span<const DrawCommand> beneath(commands.data(), split);
    // Where the underlay no longer shows what lies beneath: drawn again on
    // the target, then kept.
    const std::vector<PixelRect> stale =
        areas && d.underlayKept ? DrawList::changedAreasBetween(d.underlayHolds, beneath, whole[0]) : whole;
    for (const PixelRect& area : stale) {
      paintCovered(paintCovered, area, 0, split, Over::Background, kCuts);
      d.flushRenderer();
      copyPixels(d.blitTarget, vp.x + area.x, vp.y + area.y, d.underlay, area.x, area.y, area.w, area.h);
    }
    d.underlayHolds.assign(beneath.begin(), beneath.end());
    d.underlayKept = true;
    if (areas) drawn.insert(drawn.end(), stale.begin(), stale.end());
    // The target already shows the underlay where all of it was just drawn.
    const bool freshEverywhere = !areas || stale == whole;
    if (freshEverywhere) drawn = whole;
    for (const PixelRect& area : drawn)
      paintCovered(paintCovered, area, split, commands.size(), freshEverywhere ? Over::Shown : Over::Underlay,
                   kCuts);
  } else {
    d.dropUnderlay();
    d.particleSprites.clear();
    for (const PixelRect& area : drawn)
      paintCovered(paintCovered, area, 0, commands.size(), Over::Background, kCuts);
  }
  SDL_RenderSetScale(d.renderer, 1, 1);
  d.flushRenderer();
  // What this frame shows but did not draw again is still on the screen:
  // its bakes are kept as if drawn.
  if (d.software)
    for (std::size_t i = 0; i < commands.size(); ++i)
      if (!executed[i] && commands[i].kind == DrawCommand::Kind::Quad && !isFill(commands[i]))
        d.textures->touch(commands[i].picture, bakeRequest(commands[i]));
  d.textures->sweep();
  if (capture) readPixels(*capture);
  if (d.window) {
    if (areas && d.software) {
      // The software renderer draws into the window's own pixels, which stay
      // between frames: only the areas drawn go to the screen.
      std::vector<SDL_Rect> shown;
      for (const PixelRect& a : drawn) shown.push_back({vp.x + a.x, vp.y + a.y, a.w, a.h});
      SDL_UpdateWindowSurfaceRects(d.window, shown.data(), int(shown.size()));
    } else {
      SDL_RenderPresent(d.renderer);
    }
  }
  d.repaint = false;
}

bool SdlBackend::Impl::keepUnderlay(int w, int h) {
  if (!blitTarget || blitTarget->format->BytesPerPixel != 4) return false;
  const Uint32 format = blitTarget->format->format;
  if (underlay && (underlay->w != w || underlay->h != h || underlay->format->format != format))
    dropUnderlay();
  if (!underlay) {
    underlay = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    underlayHolds.clear();
    underlayKept = false;
  }
  return underlay != nullptr;
}

void SdlBackend::Impl::readPixels(Picture& capture) {
  const SDL_Rect vp{viewport.x, viewport.y, viewport.w, viewport.h};
  SDL_RenderSetViewport(renderer, &vp);
  SDL_RenderSetClipRect(renderer, nullptr);
  Picture pic("screenshot", vp.w, vp.h);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pic.rgba.data(), vp.w * 4) == 0)
    capture = std::move(pic);
  else
    capture = Picture();
}

void SdlBackend::capture(Picture& out) {
  impl_->readPixels(out);
}

const DrawList& SdlBackend::drawList() const {
  return impl_->list;
}

std::size_t SdlBackend::textureBytes() const {
  return impl_->textures ? impl_->textures->textureBytes() : 0;
}

std::size_t SdlBackend::bakedBytes() const {
  return impl_->textures ? impl_->textures->bakedBytes() : 0;
}

std::size_t SdlBackend::bakedCount() const {
  return impl_->textures ? impl_->textures->bakedCount() : 0;
}

std::unique_ptr<AudioOut> SdlBackend::openAudio(std::string* why) {
  if (impl_->config.headless) return std::make_unique<SilentAudioOut>();
#if defined(WUMBLY_SDL_MIXER)
  if (auto out = MixerAudioOut::open(why)) return out;
#else
  if (auto out = SdlAudioOut::open(why)) return out;
#endif
  return std::make_unique<SilentAudioOut>();
}

}  // namespace wumbly
