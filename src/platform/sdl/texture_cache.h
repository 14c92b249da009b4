#pragma once
// SDL textures for pictures. Most pictures never change once made (a new
// look is a new picture), so a texture is built the first time a picture is
// drawn and dropped once nothing holds the picture any more. A picture that
// is painted into in place says so by its version, and its texture and bakes
// are taken again when the version moves.
#include <SDL.h>

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/picture.h"
#include "platform/render/pixel_runs.h"
#include "platform/render/scaled_picture.h"
#include "platform/render/sprite_baker.h"

namespace wumbly {

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Null for a null or empty picture (or when SDL refuses).
  SDL_Texture* get(const PictureRef& picture);
  // Whether the texture `get` gave for `picture` is opaque everywhere (as
  // the picture was when it was last taken): drawn unfaded, it hides what
  // lies beneath and needs no blending.
  bool opaque(const PictureRef& picture) const;
  // The picture (null: plain colour) baked as `req` says, for renderers
  // that are slow at scaling, turning and tinting; `w` and `h` get its size.
  SDL_Texture* baked(const PictureRef& picture, const BakeRequest& req, int& w, int& h);
  // The same as a surface, for blitting straight onto an off-screen target.
  // One that is not opaque everywhere comes with the runs of its rows
  // (`runs`, when asked for), drawn with transparent runs skipped and opaque
  // ones copied, so only the soft edges are blended; lacking them (a layout
  // they do not serve) it is run-length encoded for SDL's blitter instead.
  SDL_Surface* bakedSurface(const PictureRef& picture, const BakeRequest& req,
                            const PixelRuns** runs = nullptr);
  // Counts a bake as drawn this frame without drawing it: a frame that
  // redraws only what changed still shows the rest, which must not be let
  // go of as if gone from the screen. Bakes nothing.
  void touch(const PictureRef& picture, const BakeRequest& req);
  // Where a bake already made for blitting is fully opaque: `part` gets x, y,
  // w, h within it and `w`, `h` the bake's size. Whatever it is drawn over
  // does not show there. False when there is no such bake (or no such part);
  // bakes nothing.
  bool opaquePart(const PictureRef& picture, const BakeRequest& req, int& w, int& h,
                  std::array<int, 4>& part) const;
  // The pixel formats bakes for blitting are kept in: `opaque` (the target's
  // own, so that an opaque bake is a plain copy) and `withAlpha` (its layout
  // with an alpha channel, for blending). A change lets go of the bakes made
  // for the old ones.
  void setSurfaceFormat(Uint32 withAlpha, Uint32 opaque);
  // A 1x1 white texture: plain colours are drawn as tinted white.
  SDL_Texture* white();
  // Motion, for the software renderer. A picture whose size, turn or tint
  // changes from frame to frame (growing, squashed, fading in) is not baked
  // for each frame it passes through: it is drawn from one scaled copy
  // (`scaled`) until it holds still for kHeldFrames, and baked exactly then.
  // Call beginFrame once a frame, with the engine's frame number, before
  // asking about its commands.
  static constexpr long kHeldFrames = 6;
  void beginFrame(long frame);
  // The frame drew nothing (its list was the last one's): what the last
  // frame showed is on the screen still, and counts as drawn in this one.
  void stillFrame();
  // Whether this frame draws `req` of `picture` in motion: the same picture
  // was drawn in the frame just before another way, and this way has not
  // held for kHeldFrames (nor ever did lately). Counts the draw as this
  // frame's; the answer stays the same for the rest of the frame. It
  // depends on what was drawn alone, not on which bakes are kept, so any two
  // targets shown the same frames agree.
  bool inMotion(const PictureRef& picture, const BakeRequest& req);
  // Whether, in motion, only the tint or fade of `req` moves: the frame
  // before drew the picture at the same size, turn and part, another colour.
  // Such a look is drawn from the one untinted bake of that shape.
  bool onlyTintMoves(const PictureRef& picture, const BakeRequest& req) const;
  // The picture as one copy to draw scaled (null when it cannot be made).
  const ScaledPicture* scaled(const PictureRef& picture);
  // Marks `req` as drawn from the scaled copy: once it holds still, its
  // place is to be drawn again, exactly (see settled).
  void drewScaled(const PictureRef& picture, const BakeRequest& req);
  // Whether `req` was last drawn from the scaled copy and now holds still.
  bool settled(const PictureRef& picture, const BakeRequest& req);
  // Whether some picture on screen was last drawn from its scaled copy.
  bool awaitingSettle() const { return awaitingSettle_; }
  // Drops textures whose pictures are gone and bakes that are no longer
  // drawn; call once a drawn frame.
  void sweep();
  // Drops the bakes the last drawn frame did not use (the screen before,
  // an animation's passing frames), but for a few looks drawn for several
  // frames lately, which come back (a key's lit picture); for when the
  // screen has gone still.
  void dropUnused();
  // Bytes held: textures made from pictures, and baked quads.
  std::size_t textureBytes() const;
  // Bakes and the scaled copies of pictures in motion.
  std::size_t bakedBytes() const;
  std::size_t size() const { return textures_.size(); }
  std::size_t uploads() const { return uploads_; }
  // Pixels handed to the renderer's textures: a picture painted into in
  // place sends only the part its new versions changed.
  std::size_t uploadedPixels() const { return uploadedPixels_; }
  std::size_t bakedCount() const { return baked_.size(); }
  // Pixels made again in part for pictures painted into in place (the canvas's changed tiles).
  std::size_t rebakedPixels() const { return rebakedPixels_; }

 private:
  struct Entry {
    std::weak_ptr<const Picture> picture;
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    std::size_t bytes = 0;
    bool opaque = false;
  };
  struct BakedKey {
    const Picture* picture;
    BakeRequest req;
    friend bool operator==(const BakedKey&, const BakedKey&) = default;
  };
  struct BakedHash {
    std::size_t operator()(const BakedKey& k) const;
  };
  struct BakedEntry {
    std::weak_ptr<const Picture> picture;
    SDL_Texture* texture = nullptr;
    SDL_Surface* surface = nullptr;
    std::uint64_t version = 0;
    int w = 0, h = 0;
    std::array<int, 4> opaque{};  // surfaces: the largest fully opaque part
    PixelRuns runs;               // surfaces with see-through pixels
    long lastUsed = 0;
    long frames = 0;  // how many frames drew it
  };
  BakedEntry* findOrBake(const PictureRef& picture, const BakeRequest& req, bool asSurface);
  // Counts this frame as one that shows `e`.
  void markUsed(BakedEntry& e) const;
  bool rebakeChanged(const Picture& picture, const BakeRequest& req, BakedEntry& e);
  void drop(BakedEntry& e);
  template <class Stale>
  void dropBaked(Stale stale);
  SDL_Texture* upload(const Picture& p, bool copyIfOpaque);
  // The ways a picture was drawn lately (sizes, turns, tints and the part
  // shown: a mole rising from its hole shows more of itself each frame), for
  // telling motion from a picture that holds still.
  struct GroupKey {
    const Picture* picture;
    friend bool operator==(const GroupKey&, const GroupKey&) = default;
  };
  struct GroupHash {
    std::size_t operator()(const GroupKey& k) const;
  };
  struct Look {
    BakeRequest req;
    long since = 0, last = 0;  // engine frames: first and last drawn so, without a gap
    bool moved = false;        // it came while the picture was drawn another way
    bool moving = false;       // this frame's answer, decided when first asked
    bool scaled = false;       // last drawn from the scaled copy
    bool held = false;         // it held still once (and was drawn exactly)
    bool seen = false;         // drawn at all yet
    bool recurs = false;       // it came back again and again: a bake of it is kept
    int returns = 0;           // times it came back after a gap
  };
  // Ways of drawing one picture remembered: an animation passes through
  // many; a pulse comes round through a few dozen.
  static constexpr std::size_t kLooksKept = 64;
  struct Group {
    std::weak_ptr<const Picture> picture;
    std::vector<Look> looks;
    long last = -1;         // the last frame that drew it at all
    long drawnBefore = -1;  // the frame before that one
    std::unique_ptr<ScaledPicture> copy;
    std::uint64_t copyVersion = 0;
    long copyUsed = 0;
  };
  Look& look(const PictureRef& picture, const BakeRequest& req);
  // Whether `req` is a look of the picture that comes round again.
  bool recurs(const PictureRef& picture, const BakeRequest& req) const;
  // This frame's answer for a look drawn in it.
  void settle(Look& l) const;
  std::unordered_map<GroupKey, Group, GroupHash> groups_;
  long frame_ = 0;
  bool awaitingSettle_ = false;
  SDL_Renderer* renderer_;
  std::unordered_map<BakedKey, BakedEntry, BakedHash> baked_;
  std::size_t bakedPixels_ = 0;
  std::size_t rebakedPixels_ = 0;
  // Keys of bakes just let go of after one frame. One that comes back (a
  // key pressed for a frame, again and again) is not a passing frame of an
  // animation and is kept like any other.
  std::vector<BakedKey> droppedOnce_;
  std::size_t droppedNext_ = 0;
  std::unordered_map<const Picture*, Entry> textures_;
  SDL_Texture* white_ = nullptr;
  long frames_ = 0;
  std::size_t uploads_ = 0;
  std::size_t uploadedPixels_ = 0;
  Uint32 surfaceFormat_ = SDL_PIXELFORMAT_RGBA32, opaqueFormat_ = SDL_PIXELFORMAT_RGBA32;
};

}  // namespace wumbly
