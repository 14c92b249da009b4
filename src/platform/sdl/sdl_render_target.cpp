/*
 * Draws the commands of one frame, either through SDL's renderer or, in software mode with a
 * surface to write on, mostly straight into that surface's pixels. After use has handed over
 * renderer and textures, a frame runs beginFrame, then beginArea and draw for each part to be
 * redrawn, then endFrame. Both ways of drawing end on the same surface, so rendererPending_ marks
 * queued renderer work that has to be flushed before pixels are touched directly. What is learnt
 * about a command, its bake and its opaque part, is kept for the frame, so several areas can share
 * it.
 */
#include "platform/sdl/sdl_render_target.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/faded_blit.h"
#include "platform/render/quad_bake.h"
#include "platform/render/swept_picture.h"

namespace wumbly {

namespace {

// Copies a rectangle of pixels between two surfaces of one 32-bit format.
void copyPixels(SDL_Surface* from, int fx, int fy, SDL_Surface* to, int tx, int ty, int w, int h) {
  // Apart from an empty size nothing is clipped here: the caller keeps both rectangles inside
  // their surfaces.
  if (w <= 0 || h <= 0) return;
  const bool lockFrom = SDL_MUSTLOCK(from), lockTo = SDL_MUSTLOCK(to);
  if (lockFrom && SDL_LockSurface(from) != 0) return;
  if (lockTo && SDL_LockSurface(to) != 0) {
    if (lockFrom) SDL_UnlockSurface(from);
    return;
  }
  // Pitch counts bytes and may be more than four times the width, so rows are copied one by one.
  // With a pitch of 5120, fx 10 and fy 2 start at byte 10280.
  const auto* src =
      static_cast<const Uint8*>(from->pixels) + std::size_t(fy) * from->pitch + std::size_t(fx) * 4;
  auto* dst = static_cast<Uint8*>(to->pixels) + std::size_t(ty) * to->pitch + std::size_t(tx) * 4;
  for (int y = 0; y < h; ++y)
    std::copy_n(src + std::size_t(y) * from->pitch, std::size_t(w) * 4, dst + std::size_t(y) * to->pitch);
  if (lockTo) SDL_UnlockSurface(to);
  if (lockFrom) SDL_UnlockSurface(from);
}

}  // namespace

// The underlay is the one thing freed here; the renderer and the textures are borrowed through
// use.
SdlRenderTarget::~SdlRenderTarget() {
  if (underlay_) SDL_FreeSurface(underlay_);
}

// The pointers are kept as they are, so both must outlive the drawing done with them, and use must
// be called again when either is replaced.
void SdlRenderTarget::use(SDL_Renderer* renderer, TextureCache* textures, bool software) {
  renderer_ = renderer;
  textures_ = textures;
  software_ = software;
}

// The commands must stay where they are in memory until endFrame, because lookedUp tells them
// apart by address.
void SdlRenderTarget::beginFrame(std::span<const DrawCommand> commands, SDL_Surface* blitTarget,
                                 const CanvasViewport& viewport, float sx, float sy, bool scaled) {
  blitTarget_ = blitTarget;
  viewport_ = viewport;
  sx_ = sx;
  sy_ = sy;
  scaled_ = scaled;
  lookedFirst_ = commands.data();
  looked_.assign(commands.size(), Looked{});
}

// Flushing here puts the last queued draws on the target before the caller shows or reads it, and
// the scale goes back to 1 for whoever draws next in window pixels.
void SdlRenderTarget::endFrame() {
  SDL_RenderSetScale(renderer_, 1, 1);
  flushRenderer();
  // The next list may lie where this one did: its findings go with the frame.
  lookedFirst_ = nullptr;
}

// Finds a command's slot by its distance from the list's first: the third command gives index 2. A
// command from outside the list, such as a copy, gets null, and the callers then do the work
// without remembering it.
SdlRenderTarget::Looked* SdlRenderTarget::lookedUp(const DrawCommand& cmd) {
  if (!lookedFirst_ || &cmd < lookedFirst_ || &cmd >= lookedFirst_ + looked_.size()) return nullptr;
  return &looked_[std::size_t(&cmd - lookedFirst_)];
}

// The slot is keyed by the command alone, so `req` must be that command's own request; another one
// would leave the wrong bake behind for later areas. A failed bake stores null, which reads as not
// looked up, so the next call tries again.
SDL_Surface* SdlRenderTarget::bakedSurface(const DrawCommand& cmd, const BakeRequest& req,
                                           const PixelRuns** runs) {
  Looked* l = lookedUp(cmd);
  if (l && l->surface) {
    if (runs) *runs = l->runs;
    return l->surface;
  }
  const PixelRuns* found = nullptr;
  SDL_Surface* surface = textures_->bakedSurface(cmd.picture, req, &found);
  if (l) {
    l->surface = surface;
    l->runs = found;
  }
  if (runs) *runs = found;
  return surface;
}

// SDL queues draws and runs them later. Without this, a queued draw would land on top of pixels
// written directly after it, and the painting order would be lost.
void SdlRenderTarget::flushRenderer() {
  if (!rendererPending_) return;
  SDL_RenderFlush(renderer_);
  rendererPending_ = false;
}

void SdlRenderTarget::beginArea(const PixelRect& area, const Color* background) {
  // The clip is set in window pixels, before the scale.
  SDL_RenderSetScale(renderer_, 1, 1);
  const SDL_Rect clip{area.x, area.y, area.w, area.h};
  SDL_RenderSetClipRect(renderer_, &clip);
  // Without a background the area keeps what the target shows.
  if (background) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, channelByte(background->r), channelByte(background->g),
                           channelByte(background->b), 255);
    // A null rectangle means the whole target, but the clip set above holds the fill to the area.
    SDL_RenderFillRect(renderer_, nullptr);
    rendererPending_ = true;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // Areas count from the canvas's corner, the surface from its own: with the viewport at x 100, an
  // area at x 20 is clipped from 120.
  surfaceClip_ = {viewport_.x + area.x, viewport_.y + area.y, area.w, area.h};
  if (blitTarget_) SDL_SetClipRect(blitTarget_, &surfaceClip_);
  if (scaled_) SDL_RenderSetScale(renderer_, sx_, sy_);
}

// Picks the quickest way that can draw the command; whatever the direct ways do not take goes
// through the renderer. `covered` is a permission, not a clip: pixels in it may be left undrawn,
// and just the plain copy in drawBaked makes use of it.
void SdlRenderTarget::draw(const DrawCommand& cmd, const PixelRect& covered) {
  if (cmd.kind == DrawCommand::Kind::Quad && software_) {
    drawBaked(cmd, covered);
    return;
  }
  if (cmd.particles && software_ && blitTarget_) {
    drawParticles(cmd);
    return;
  }
  if (cmd.picture && software_ && drawSwept(cmd)) return;
  drawThroughRenderer(cmd);
}

// Tells whether the direct pixel loops can read this bake: four bytes a pixel, no locking, and the
// target's colour masks, all within the low three bytes. A bake that blends must also have its
// alpha in the top byte; an opaque one may have none.
bool SdlRenderTarget::drawnByOwnLoops(SDL_Surface* baked, bool& opaque) const {
  if (!baked || !blitTarget_ || baked->format->BytesPerPixel != 4 || SDL_MUSTLOCK(baked)) return false;
  // Blending is assumed if SDL cannot say, so a bake is not taken for opaque by mistake.
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetSurfaceBlendMode(baked, &mode);
  opaque = mode == SDL_BLENDMODE_NONE;
  const SDL_PixelFormat &from = *baked->format, &to = *blitTarget_->format;
  auto low = [](Uint32 mask) { return mask == 0xffu || mask == 0xff00u || mask == 0xff0000u; };
  return from.Rmask == to.Rmask && from.Gmask == to.Gmask && from.Bmask == to.Bmask && low(to.Rmask) &&
         low(to.Gmask) && low(to.Bmask) && (opaque || from.Amask == 0xff000000u);
}

// False means nothing was drawn, and draw falls back to the renderer.
bool SdlRenderTarget::drawSwept(const DrawCommand& cmd) {
  if (cmd.angle != 0 || cmd.flip || cmd.size.x <= 0 || !drawsScaled()) return false;
  const Sweep sweep = sweepOf(cmd, float(viewport_.x), float(viewport_.y));
  if (sweep.empty) return false;
  SDL_Surface* baked = bakedSurface(cmd, bakeRequest(cmd), nullptr);
  bool opaque = false;
  TintedSprite::Target& target = pixels_;
  // pixelTarget comes last because it flushes the renderer, which is wasted when the bake cannot
  // be used.
  if (!drawnByOwnLoops(baked, opaque) || !pixelTarget(target)) return false;
  const PixelRect at = bakePlace(cmd, baked->w, baked->h);
  // The namespace is spelled out because the member of the same name hides the free function.
  // Pitches are handed over in pixels, so 5120 bytes become 1280.
  wumbly::drawSwept(static_cast<const std::uint32_t*>(baked->pixels), std::size_t(baked->pitch) / 4, baked->w,
                    baked->h, opaque, static_cast<std::uint32_t*>(blitTarget_->pixels),
                    std::size_t(blitTarget_->pitch) / 4, viewport_.x + at.x, viewport_.y + at.y,
                    {target.clipX, target.clipY, target.clipW, target.clipH}, sweep);
  return true;
}

void SdlRenderTarget::drawBaked(const DrawCommand& cmd, const PixelRect& covered) {
  if (isFill(cmd)) {
    // The cheapest thing there is.
    SDL_SetRenderDrawColor(renderer_, channelByte(cmd.color.r), channelByte(cmd.color.g),
                           channelByte(cmd.color.b), channelByte(cmd.color.a));
    SDL_SetRenderDrawBlendMode(renderer_, cmd.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const PixelRect at = fillPlace(cmd);
    const SDL_Rect r{at.x, at.y, at.w, at.h};
    SDL_RenderFillRect(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    rendererPending_ = true;
    return;
  }
  const BakeRequest req = bakeRequest(cmd);
  // Something moving would need a new bake for each size or tint it passes through, so it is drawn
  // from a copy that serves them all.
  if (drawsScaled() && textures_->inMotion(cmd.picture, req)) {
    if (!textures_->onlyTintMoves(cmd.picture, req) || !drawFaded(cmd, req)) drawScaled(cmd, req);
    return;
  }
  if (!blitTarget_) {
    int w = 0, h = 0;
    SDL_Texture* tex = textures_->baked(cmd.picture, req, w, h);
    if (!tex) return;
    const PixelRect at = bakePlace(cmd, w, h);
    const SDL_Rect dst{at.x, at.y, at.w, at.h};
    SDL_RenderCopy(renderer_, tex, nullptr, &dst);
    return;
  }
  // Straight onto the target's pixels, past the renderer.
  const PixelRuns* runs = nullptr;
  SDL_Surface* baked = bakedSurface(cmd, req, &runs);
  if (!baked) return;
  if (rendererPending_) {
    SDL_RenderFlush(renderer_);
    // The renderer sets the surface's clip for its own drawing.
    SDL_SetClipRect(blitTarget_, &surfaceClip_);
  }
  rendererPending_ = false;
  const PixelRect at = bakePlace(cmd, baked->w, baked->h);
  SDL_Rect dst{viewport_.x + at.x, viewport_.y + at.y, at.w, at.h};
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  if (SDL_GetSurfaceBlendMode(baked, &mode) == 0 && mode == SDL_BLENDMODE_NONE &&
      baked->format->format == blitTarget_->format->format && baked->format->BytesPerPixel == 4) {
    // A plain copy, row by row: SDL's own streams past the cache (or
    // moves eight bytes at a time), the C library's is much the quicker.
    SDL_Rect clipped;
    // copyPixels does not clip, so the target's clip is applied first.
    if (!SDL_IntersectRect(&dst, &blitTarget_->clip_rect, &clipped)) return;
    const PixelRect shown{clipped.x, clipped.y, clipped.w, clipped.h};
    auto copy = [&](const PixelRect& r) {
      if (!r.empty()) copyPixels(baked, r.x - dst.x, r.y - dst.y, blitTarget_, r.x, r.y, r.w, r.h);
    };
    // The hole is moved to surface coordinates and cut to what is shown. A 50 by 50 hole in a
    // shown 200 by 100 leaves 17,500 of 20,000 pixels to copy; those in the hole stay as they
    // were, for the caller to paint over.
    const PixelRect hole =
        PixelRect{viewport_.x + covered.x, viewport_.y + covered.y, covered.w, covered.h}.clippedTo(shown);
    if (hole.empty()) {
      copy(shown);
    } else {
      for (const PixelRect& r : shown.around(hole)) copy(r);
    }
    return;
  }
  const SDL_PixelFormat &from = *baked->format, &to = *blitTarget_->format;
  // The runs write pixels without converting them, so the colour masks must agree, and the clip is
  // passed along because SDL is not there to apply it.
  if (runs && to.BytesPerPixel == 4 && from.Rmask == to.Rmask && from.Gmask == to.Gmask &&
      from.Bmask == to.Bmask && !SDL_MUSTLOCK(blitTarget_)) {
    const SDL_Rect& clip = blitTarget_->clip_rect;
    runs->draw(static_cast<const std::uint32_t*>(baked->pixels), std::size_t(baked->pitch) / 4,
               static_cast<std::uint32_t*>(blitTarget_->pixels), std::size_t(blitTarget_->pitch) / 4, dst.x,
               dst.y, clip.x, clip.y, clip.w, clip.h);
    return;
  }
  // For the remaining formats SDL converts, blends and clips by itself.
  SDL_BlitSurface(baked, nullptr, blitTarget_, &dst);
}

// Gives a rectangle, in canvas pixels, that the command is sure to paint opaquely; empty promises
// nothing. With `findOut` a missing bake may be made to learn the answer.
PixelRect SdlRenderTarget::opaqueInside(const DrawCommand& cmd, bool findOut) {
  if (!software_) return opaqueOnGpu(cmd);
  if (!blitTarget_ || cmd.kind != DrawCommand::Kind::Quad || cmd.particles) return {};
  if (isFill(cmd)) return cmd.color.a >= 1 ? fillPlace(cmd) : PixelRect{};
  Looked* l = lookedUp(cmd);
  if (l && l->opaqueKnown) return l->opaque;
  const BakeRequest req = bakeRequest(cmd);
  if (drawsScaled() && textures_->inMotion(cmd.picture, req)) {
    // In motion: its scaled copy's opaque part, scaled as it is drawn,
    // rather than a bake at every size it passes through.
    PixelRect found;
    if (const ScaledPicture* copy = textures_->scaled(cmd.picture)) {
      const std::array<int, 4> o = copy->opaqueInside(scaledQuad(cmd, req, 0, 0));
      found = {o[0], o[1], o[2], o[3]};
    }
    if (l) {
      l->opaqueKnown = true;
      l->opaque = found;
    }
    return found;
  }
  if (findOut && !bakedSurface(cmd, req, nullptr)) return {};
  int w = 0, h = 0;
  std::array<int, 4> part{};
  PixelRect found;
  if (textures_->opaquePart(cmd.picture, req, w, h, part)) {
    const PixelRect at = bakePlace(cmd, w, h);
    // A bake placed at 40, 30 whose opaque part is 5, 6, 90, 80 gives 45, 36, 90, 80.
    found = {at.x + part[0], at.y + part[1], part[2], part[3]};
  }
  // Not made yet is not known yet: a later area may bake it.
  if (l && (findOut || !found.empty())) {
    l->opaqueKnown = true;
    l->opaque = found;
  }
  return found;
}

// A quad without a picture is drawn with the white texture, so its alpha alone decides. A picture
// whose texture cannot be had does not count, since drawThroughRenderer then draws nothing.
bool SdlRenderTarget::drawnOpaqueOnGpu(const DrawCommand& cmd) {
  if (cmd.kind != DrawCommand::Kind::Quad || cmd.particles || cmd.color.a < 1) return false;
  return !cmd.picture || (textures_->get(cmd.picture) && textures_->opaque(cmd.picture));
}

PixelRect SdlRenderTarget::opaqueOnGpu(const DrawCommand& cmd) {
  // An unturned quad of a picture opaque everywhere, unfaded: the pixels it
  // is drawn on.
  return cmd.angle == 0 && drawnOpaqueOnGpu(cmd) ? wholePixels(cmd) : PixelRect{};
}

PixelRect SdlRenderTarget::wholePixels(const DrawCommand& cmd) {
  // On whole pixels, as a bake is placed: a picture at rest is as sharp as
  // drawn on the CPU, not smeared over half a pixel by the GPU's filter.
  const int x0 = int(std::lround(cmd.centre.x - cmd.size.x / 2)),
            y0 = int(std::lround(cmd.centre.y - cmd.size.y / 2));
  const int x1 = int(std::lround(cmd.centre.x + cmd.size.x / 2)),
            y1 = int(std::lround(cmd.centre.y + cmd.size.y / 2));
  // The edges are rounded, not the size, so quads sharing an edge meet without a gap. A width of
  // 0.2 around 10 rounds to 10 on both sides and is widened to one pixel.
  return {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

void SdlRenderTarget::keepShown(const DrawCommand& cmd) {
  // A bake the screen shows counts as drawn, so it is not let go of; and a
  // picture still shown is no picture come anew when it moves next.
  if (software_ && cmd.kind == DrawCommand::Kind::Quad && !isFill(cmd)) {
    const BakeRequest req = bakeRequest(cmd);
    textures_->touch(cmd.picture, req);
    // The answer is dropped: the call is made for what the cache notes down.
    if (drawsScaled()) textures_->inMotion(cmd.picture, req);
  }
}

// `x` and `y` shift the result: the viewport's corner for drawing on the surface, 0, 0 for an
// answer in canvas pixels. The values are matched by position, so their order must follow
// ScaledPicture::Quad.
ScaledPicture::Quad SdlRenderTarget::scaledQuad(const DrawCommand& cmd, const BakeRequest& req, int x,
                                                int y) {
  return {float(x) + cmd.centre.x,
          float(y) + cmd.centre.y,
          req.width,
          req.height,
          req.angle,
          req.flip,
          req.r,
          req.g,
          req.b,
          req.a,
          req.srcX,
          req.srcY,
          req.srcW,
          req.srcH};
}

void SdlRenderTarget::drawScaled(const DrawCommand& cmd, const BakeRequest& req) {
  const ScaledPicture* copy = textures_->scaled(cmd.picture);
  TintedSprite::Target& target = pixels_;
  if (!copy || !pixelTarget(target)) return;
  copy->draw(target, scaledQuad(cmd, req, viewport_.x, viewport_.y));
  textures_->drewScaled(cmd.picture, req);
}

// Applies the tint while drawing from one untinted bake, so a fade through 30 tints needs one
// bake, not 30. On false nothing is drawn and drawBaked uses the scaled copy.
bool SdlRenderTarget::drawFaded(const DrawCommand& cmd, const BakeRequest& req) {
  BakeRequest untinted = req;
  untinted.r = untinted.g = untinted.b = untinted.a = 255;
  // Not the command's own bake: that is the tinted one.
  SDL_Surface* baked = textures_->bakedSurface(cmd.picture, untinted);
  bool opaque = false;
  TintedSprite::Target& target = pixels_;
  if (!drawnByOwnLoops(baked, opaque) || !pixelTarget(target)) return false;
  const SDL_PixelFormat& to = *blitTarget_->format;
  const PixelRect at = bakePlace(cmd, baked->w, baked->h);
  wumbly::drawFaded(static_cast<const std::uint32_t*>(baked->pixels), std::size_t(baked->pitch) / 4, baked->w,
                    baked->h, opaque, static_cast<std::uint32_t*>(blitTarget_->pixels),
                    std::size_t(blitTarget_->pitch) / 4, viewport_.x + at.x, viewport_.y + at.y,
                    {target.clipX, target.clipY, target.clipW, target.clipH}, to.Rshift, to.Gshift, to.Bshift,
                    req.r, req.g, req.b, req.a);
  // The cache is told of the tinted request, the one inMotion is asked about, not the untinted
  // one.
  textures_->drewScaled(cmd.picture, req);
  return true;
}

// Guards all direct pixel writing here, not just scaled pictures.
bool SdlRenderTarget::drawsScaled() const {
  return software_ && blitTarget_ && blitTarget_->format->BytesPerPixel == 4 && !SDL_MUSTLOCK(blitTarget_);
}

// Call it right before writing: it flushes the queued draws, and anything queued afterwards would
// not be on the surface yet.
bool SdlRenderTarget::pixelTarget(TintedSprite::Target& target) {
  if (!drawsScaled()) return false;
  const SDL_PixelFormat& f = *blitTarget_->format;
  flushRenderer();
  target.pixels = static_cast<std::uint8_t*>(blitTarget_->pixels);
  target.pitch = blitTarget_->pitch;
  target.rShift = f.Rshift;
  target.gShift = f.Gshift;
  target.bShift = f.Bshift;
  // -1 tells the loops that the target has no alpha byte.
  target.aShift = f.Amask ? f.Ashift : -1;
  SDL_Rect clip{};
  SDL_IntersectRect(&surfaceClip_, &blitTarget_->clip_rect, &clip);
  target.clipX = clip.x;
  target.clipY = clip.y;
  target.clipW = clip.w;
  target.clipH = clip.h;
  return true;
}

void SdlRenderTarget::drawParticles(const DrawCommand& cmd) {
  TintedSprite::Target& target = pixels_;
  if (pixelTarget(target)) particles_.draw(cmd, target, viewport_.x, viewport_.y);
}

void SdlRenderTarget::drawThroughRenderer(const DrawCommand& cmd) {
  rendererPending_ = true;
  if (cmd.kind == DrawCommand::Kind::Quad) {
    SDL_Texture* tex = cmd.picture ? textures_->get(cmd.picture) : textures_->white();
    if (!tex) return;
    // The tint stays on the texture, which other commands may share, so it is set anew for each
    // draw.
    SDL_SetTextureColorMod(tex, channelByte(cmd.color.r), channelByte(cmd.color.g), channelByte(cmd.color.b));
    SDL_SetTextureAlphaMod(tex, channelByte(cmd.color.a));
    // What is opaque is written, not blended: a GPU drawing a page of
    // full-screen layers (or SwiftShader drawing them on the CPU) then reads
    // nothing of what lies beneath.
    SDL_SetTextureBlendMode(tex, drawnOpaqueOnGpu(cmd) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_Rect src{0, 0, 1, 1};
    if (cmd.picture)
      src = {int(std::lround(cmd.srcX)), int(std::lround(cmd.srcY)), std::max(1, int(std::lround(cmd.srcW))),
             std::max(1, int(std::lround(cmd.srcH)))};
    SDL_FRect dst{cmd.centre.x - cmd.size.x / 2, cmd.centre.y - cmd.size.y / 2, cmd.size.x, cmd.size.y};
    // Turned quads keep their fractional place, as whole pixels would make a slow turn jitter.
    if (cmd.angle == 0) {
      const PixelRect at = wholePixels(cmd);
      dst = {float(at.x), float(at.y), float(at.w), float(at.h)};
    }
    if (cmd.angle == 0 && !cmd.flip)
      SDL_RenderCopyF(renderer_, tex, &src, &dst);
    else
      SDL_RenderCopyExF(renderer_, tex, &src, &dst, cmd.angle, nullptr,
                        cmd.flip ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    return;
  }
  SDL_Texture* tex = cmd.picture ? textures_->get(cmd.picture) : nullptr;
  if (cmd.picture && !tex) return;
  if (tex) {
    // A quad may have left its tint on this texture; a mesh takes its colours from its vertices.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
  }
  std::vector<SDL_Vertex> v;
  v.reserve(cmd.vertices.size());
  for (const MeshVertex& m : cmd.vertices)
    v.push_back(
        {{m.position.x, m.position.y},
         {channelByte(m.color.r), channelByte(m.color.g), channelByte(m.color.b), channelByte(m.color.a)},
         {m.uv.x, m.uv.y}});
  // With no index list, each three vertices in turn make a triangle: six give two.
  SDL_RenderGeometry(renderer_, tex, v.data(), int(v.size()), nullptr, 0);
}

// `fresh` is set to true for a new surface and otherwise left alone, so the caller must start it
// at false. A fresh underlay holds no saved pixels yet and must be filled by saveUnderlay before
// it is restored.
bool SdlRenderTarget::holdUnderlay(int w, int h, bool& fresh) {
  if (!blitTarget_ || blitTarget_->format->BytesPerPixel != 4) return false;
  // The underlay takes the target's exact format because copyPixels moves raw bytes.
  const Uint32 format = blitTarget_->format->format;
  if (underlay_ && (underlay_->w != w || underlay_->h != h || underlay_->format->format != format))
    dropUnderlay();
  if (!underlay_) {
    underlay_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    fresh = true;
  }
  return underlay_ != nullptr;
}

void SdlRenderTarget::dropUnderlay() {
  if (underlay_) SDL_FreeSurface(underlay_);
  underlay_ = nullptr;
}

// Needs a holdUnderlay that returned true, and an area inside the canvas. The underlay has no
// viewport offset, so the area's own coordinates are used on its side.
void SdlRenderTarget::saveUnderlay(const PixelRect& area) {
  flushRenderer();
  copyPixels(blitTarget_, viewport_.x + area.x, viewport_.y + area.y, underlay_, area.x, area.y, area.w,
             area.h);
}

void SdlRenderTarget::restoreUnderlay(const PixelRect& area) {
  SDL_RenderSetScale(renderer_, 1, 1);
  // Draws queued earlier must land before the copy, or they would reappear over the restored
  // pixels. The scale stays at 1 until beginArea sets it again.
  flushRenderer();
  copyPixels(underlay_, area.x, area.y, blitTarget_, viewport_.x + area.x, viewport_.y + area.y, area.w,
             area.h);
}

}  // namespace wumbly
