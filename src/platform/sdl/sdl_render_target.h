#pragma once
// The compositor's target on SDL: the renderer, and without a GPU the 32-bit
// surface it draws into (the off-screen surface, or the window's own pixels),
// onto which bakes are copied straight, past the renderer.
#include <SDL.h>

#include <span>
#include <vector>

#include "platform/compose/compose_target.h"
#include "platform/render/canvas_viewport.h"
#include "platform/render/particle_sprites.h"
#include "platform/render/pixel_runs.h"
#include "platform/sdl/texture_cache.h"

namespace wumbly {

class SdlRenderTarget final : public ComposeTarget {
 public:
  SdlRenderTarget() = default;
  ~SdlRenderTarget() override;
  SdlRenderTarget(const SdlRenderTarget&) = delete;
  SdlRenderTarget& operator=(const SdlRenderTarget&) = delete;

  // The renderer drawn with and its textures; `software` when it draws on
  // the CPU (then quads are baked rather than transformed by SDL).
  void use(SDL_Renderer* renderer, TextureCache* textures, bool software);
  // Starts a frame of `commands` (whose findings are kept for the frame),
  // the canvas at `viewport` of the output, onto `blitTarget` (null: through
  // the renderer alone), scaled by (sx, sy) when `scaled`.
  void beginFrame(std::span<const DrawCommand> commands, SDL_Surface* blitTarget,
                  const CanvasViewport& viewport, float sx, float sy, bool scaled);
  // Puts everything asked for on the target.
  void endFrame();
  // The renderer was drawn with past the target (the bars beside the
  // canvas): flushed before anything is copied onto its pixels.
  void drewThroughRenderer() { rendererPending_ = true; }
  std::size_t particleSpriteCount() const { return particles_.size(); }

  bool keepsPixels() const override { return blitTarget_ != nullptr; }
  void beginArea(const PixelRect& area, const Color* background) override;
  void draw(const DrawCommand& cmd, const PixelRect& covered) override;
  PixelRect opaqueInside(const DrawCommand& cmd, bool findOut) override;
  void keepShown(const DrawCommand& cmd) override;
  bool holdUnderlay(int w, int h, bool& fresh) override;
  void dropUnderlay() override;
  void saveUnderlay(const PixelRect& area) override;
  void restoreUnderlay(const PixelRect& area) override;
  void particlesGone() override { particles_.clear(); }

 private:
  // A baked quad copied, run by run or blended onto the blit target.
  void drawBaked(const DrawCommand& cmd, const PixelRect& covered);
  void drawParticles(const DrawCommand& cmd);
  // A picture in motion, scaled, turned and tinted from its one copy as it
  // is drawn onto the blit target.
  void drawScaled(const DrawCommand& cmd, const BakeRequest& req);
  // The quad of a command for its scaled copy, with the canvas at (x, y).
  static ScaledPicture::Quad scaledQuad(const DrawCommand& cmd, const BakeRequest& req, int x, int y);
  // Whether pictures in motion are drawn scaled as they are drawn: onto
  // 32-bit pixels on the CPU (with a GPU, SDL's renderer scales them).
  bool drawsScaled() const;
  // The blit target's pixels as drawn on directly, within this area's clip;
  // false when they cannot be (not 32-bit, or locked).
  bool pixelTarget(TintedSprite::Target& target);
  // A radial fill's fan drawn from its whole quad's bake, where the sweep
  // has reached; false when it cannot be (turned, mirrored, another layout).
  bool drawSwept(const DrawCommand& cmd);
  // Whether a bake is 32 bits in the target's channel order, with alpha in
  // the top byte unless it is `opaque`: what drawSwept and drawFaded blend.
  bool drawnByOwnLoops(SDL_Surface* baked, bool& opaque) const;
  // A picture whose tint or fade alone moves, drawn from its untinted bake
  // tinted as it is blended; false when it cannot be (another layout).
  bool drawFaded(const DrawCommand& cmd, const BakeRequest& req);
  // A quad or triangles through SDL's renderer.
  void drawThroughRenderer(const DrawCommand& cmd);
  // With a GPU: whether `cmd` paints its quad opaque (an opaque picture, or
  // a plain colour, unfaded), and the pixels it then hides.
  bool drawnOpaqueOnGpu(const DrawCommand& cmd);
  PixelRect opaqueOnGpu(const DrawCommand& cmd);
  // Where an unturned quad is drawn through the renderer.
  static PixelRect wholePixels(const DrawCommand& cmd);
  void flushRenderer();

  // What the frame being drawn found out about each of its commands' bakes:
  // a command reaching into many areas is looked up once.
  struct Looked {
    SDL_Surface* surface = nullptr;
    const PixelRuns* runs = nullptr;
    bool opaqueKnown = false;
    PixelRect opaque;
  };
  Looked* lookedUp(const DrawCommand& cmd);
  SDL_Surface* bakedSurface(const DrawCommand& cmd, const BakeRequest& req, const PixelRuns** runs);

  SDL_Renderer* renderer_ = nullptr;
  TextureCache* textures_ = nullptr;
  bool software_ = false;
  bool rendererPending_ = false;  // renderer commands not yet on the surface
  CanvasViewport viewport_;
  float sx_ = 1, sy_ = 1;
  bool scaled_ = false;
  const DrawCommand* lookedFirst_ = nullptr;
  std::vector<Looked> looked_;
  SDL_Rect surfaceClip_{};  // the blit target's clip while drawing
  // Where baked quads are blitted past the renderer: the headless surface,
  // or the window's own pixels under the software renderer (taken again
  // each frame, since a resize replaces them). Null: through the renderer.
  SDL_Surface* blitTarget_ = nullptr;
  // Without a GPU, what lies beneath the first particle batch (the still
  // background, pictures and keys under flying sparks) is kept here as the
  // target's pixels: a frame in which only the sparks and what is above
  // them changed copies it back and draws just those, rather than every
  // picture under them again.
  SDL_Surface* underlay_ = nullptr;
  // Particle sprites at the sizes and turns drawn, while particles fly.
  ParticleSprites particles_;
  // The target's pixels for drawing sparks and pictures in motion; kept, so
  // that its tint tables serve every area and frame.
  TintedSprite::Target pixels_;
};

}  // namespace wumbly
