#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/compose/changed_areas.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/quad_bake.h"
#if defined(WUMBLY_SDL_MIXER)
#include "platform/sdl/mixer_audio_out.h"
#endif
#include "platform/sdl/sdl_audio_out.h"
#include "platform/sdl/sdl_backend_impl.h"
#include "platform/sdl/sdl_canvas_present.h"
#include "platform/ui/screen.h"

// The backend's face: it connects the engine, and hands each frame to the
// compositor to draw on the window's target and shows it.
namespace wumbly {

SdlBackend::SdlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlBackend::~SdlBackend() = default;

bool SdlBackend::headless() const {
  return impl_->config.headless;
}

std::string SdlBackend::rendererName() const {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(impl_->renderer, &info) != 0 || !info.name) return "unknown";
  return info.name;
}

const std::string& SdlBackend::gpuRefused() const {
  return impl_->gpuRefused;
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

void SdlBackend::draw(const Engine& engine, Picture* capture) {
  if (!impl_->canDraw()) return;
  impl_->list.build(engine);
  impl_->textures->beginFrame(engine.clock().frameCount);
  impl_->render(engine, capture);
}

std::vector<PixelRect> SdlBackend::Impl::settledAreas() {
  // Pictures drawn from their scaled copy while they moved, that now hold
  // still: their places are drawn again, with their exact bakes, so a still
  // screen shows what it always did.
  if (!software || !textures->awaitingSettle()) return {};
  std::vector<DrawCommand> settled;
  for (const DrawCommand& cmd : list.commands())
    if (cmd.kind == DrawCommand::Kind::Quad && !isFill(cmd) &&
        textures->settled(cmd.picture, bakeRequest(cmd)))
      settled.push_back(cmd);
  // Their boxes joined as any changed boxes are (nine moles coming to rest
  // at once are a few rectangles, not nine).
  return settled.empty() ? std::vector<PixelRect>{}
                         : changedAreasBetween({}, settled, {0, 0, viewport.w, viewport.h});
}

bool SdlBackend::drawIfChanged(const Engine& engine) {
  Impl& d = *impl_;
  // The game goes on while the browser has taken the GPU away (a moment, as
  // a phone's GPU process starts again): only what is shown waits, and is
  // drawn whole when the context comes back.
  if (!d.canDraw()) return false;
  d.list.build(engine);
  d.textures->beginFrame(engine.clock().frameCount);
  const bool scaled = d.viewport.w != engine.screen().width() || d.viewport.h != engine.screen().height();
  if (!d.repaint && d.list.sameAsPrevious()) {
    d.textures->stillFrame();
    if (const std::vector<PixelRect> settled = d.settledAreas(); !settled.empty() && !scaled) {
      d.render(engine, nullptr, &settled, &settled);
      d.shownLast = true;
      return true;
    }
    // Gone still: what earlier frames baked and this one does not show
    // (the screen before, the passing frames of an animation) can go.
    if (d.shownLast) d.textures->dropUnused();
    d.shownLast = false;
    return false;
  }
  if ((d.software || d.keptFrame) && !d.repaint && !scaled) {
    // The target keeps the last frame: draw again only what changed.
    // Only bakes already made can hide what changed: they were on the
    // last frame too.
    std::vector<PixelRect> areas =
        changedAreas(d.list, {0, 0, d.viewport.w, d.viewport.h},
                     [&d](const DrawCommand& cmd) { return d.target.opaqueInside(cmd, false); });
    const std::vector<PixelRect> settled = d.settledAreas();
    areas.insert(areas.end(), settled.begin(), settled.end());
    d.render(engine, nullptr, &areas, &settled);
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
  // they cross, so they get 12 and a finger's answer gets the full rate. A
  // phone's browser gets 30: a mole popping up or a cup sliding at 12 is a
  // jerk a child sees on a screen held close. With a GPU (a browser's WebGL
  // too) a frame costs the GPU, not the processor: everything moves at the
  // display's rate.
#if defined(__EMSCRIPTEN__)
  constexpr double kAmbientRate = 30;
#else
  constexpr double kAmbientRate = 12;
#endif
  return impl_->software ? std::max(impl_->presentInterval, 1.0 / kAmbientRate) : impl_->presentInterval;
}

bool SdlBackend::settling() const {
  return impl_->software && impl_->textures && impl_->textures->awaitingSettle();
}

bool SdlBackend::sawInput() const {
  return impl_->input;
}

bool SdlBackend::vsync() const {
  return impl_->vsync;
}

void SdlBackend::Impl::render(const Engine& engine, Picture* capture, const std::vector<PixelRect>* areas,
                              const std::vector<PixelRect>* redone) {
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer, &ow, &oh);
  if (!areas && (viewport.x > 0 || viewport.y > 0 || viewport.w < ow || viewport.h < oh)) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);  // the bars
    SDL_RenderClear(renderer);
    target.drewThroughRenderer();
  }
  const SDL_Rect vp{viewport.x, viewport.y, viewport.w, viewport.h};
  SDL_RenderSetViewport(renderer, &vp);
  // The list is in screen pixels; the viewport may differ from the screen
  // for the one frame after a resize, so scale to fit.
  const float sx = engine.screen().width() > 0 ? float(vp.w) / float(engine.screen().width()) : 1.f;
  const float sy = engine.screen().height() > 0 ? float(vp.h) / float(engine.screen().height()) : 1.f;
  const bool scaled = std::fabs(sx - 1) > 1e-4f || std::fabs(sy - 1) > 1e-4f;
  SDL_Surface* blitTarget = surface;
  if (window && software) {
    // The window's pixels, which the software renderer draws into too; bakes
    // are kept in their format, so that a copy is a copy.
    blitTarget = SDL_GetWindowSurface(window);
    // A window without an alpha channel (X11's RGB888, the browser canvas's
    // BGR888) gets bakes with the same layout plus alpha: SDL blends those
    // onto it on its fast path.
    if (blitTarget) {
      const Uint32 own = blitTarget->format->format;
      textures->setSurfaceFormat(own == SDL_PIXELFORMAT_RGB888   ? Uint32(SDL_PIXELFORMAT_ARGB8888)
                                 : own == SDL_PIXELFORMAT_BGR888 ? Uint32(SDL_PIXELFORMAT_ABGR8888)
                                                                 : own,
                                 own);
    }
  }
  const std::vector<DrawCommand>& commands = list.commands();
  target.beginFrame(commands, blitTarget, viewport, sx, sy, scaled);
  const std::vector<PixelRect> drawn =
      compositor.compose({commands, list.background(), {0, 0, vp.w, vp.h}, areas, scaled, redone}, target);
  target.endFrame();
  textures->sweep();
  if (capture) readPixels(*capture);
  if (window) {
    if (areas && software) {
      // The software renderer draws into the window's own pixels, which stay
      // between frames: only the areas drawn go to the screen.
      std::vector<SDL_Rect> shown;
      for (const PixelRect& a : drawn) shown.push_back({vp.x + a.x, vp.y + a.y, a.w, a.h});
      if (!presentToCanvas(blitTarget, shown.data(), int(shown.size())))
        SDL_UpdateWindowSurfaceRects(window, shown.data(), int(shown.size()));
    } else {
      SDL_RenderFlush(renderer);
      const SDL_Rect whole{0, 0, blitTarget ? blitTarget->w : 0, blitTarget ? blitTarget->h : 0};
      if (!software || !presentToCanvas(blitTarget, &whole, 1)) SDL_RenderPresent(renderer);
    }
  }
  repaint = false;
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

void SdlBackend::drawAlone(const PictureRef& picture, float share, Picture* capture) {
  Impl& d = *impl_;
  if (!d.canDraw()) return;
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
  d.target.dropUnderlay();
  d.repaint = true;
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
