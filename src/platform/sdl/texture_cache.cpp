#include "platform/sdl/texture_cache.h"

#include <algorithm>
#include <vector>

namespace wumbly {

namespace {
// Baked quads not drawn for this many frames go, and the cache never holds
// more than this many pixels (a game that keeps animating makes new ones
// every frame).
constexpr long kBakedKeepFrames = 60;
constexpr std::size_t kBakedMaxPixels = std::size_t(16) << 20;  // 64 MB, eight full screens
// Looks of a picture in motion that come round again are baked (and the
// bakes kept) up to this size; larger ones are drawn scaled every time.
constexpr float kRecurringBakePixels = 160 * 160;
// How often a small way of drawing comes back before it counts as recurring.
constexpr int kReturnsBeforeBake = 2;
// Pixels of bakes a screen going still keeps beyond what it shows: the few
// looks that come back (eight lit piano keys at 1920x1080 are a million).
constexpr std::size_t kStillKeptPixels = std::size_t(1) << 20;
// How many keys of one-frame bakes are remembered.
constexpr std::size_t kDroppedOnceKept = 32;
// Smaller bakes are not searched for an opaque part: hiding so little of
// what lies beneath is not worth a rectangle of its own.
constexpr int kOpaqueSearchPixels = 48 * 48;

// Runs serve 32-bit pixels with alpha in the top byte, not locked to be read.
bool hasRuns(const SDL_Surface* s) {
  return s->format->BytesPerPixel == 4 && s->format->Amask == 0xff000000u && !SDL_MUSTLOCK(s);
}
}  // namespace

std::size_t TextureCache::BakedHash::operator()(const BakedKey& k) const {
  std::size_t h = std::hash<const void*>()(k.picture);
  auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  const BakeRequest& s = k.req;
  for (int v : {s.srcX, s.srcY, s.srcW, s.srcH}) mix(std::size_t(v));
  for (float v : {s.width, s.height, s.angle}) mix(std::hash<float>()(v));
  // Forty bits: hashed as 64, so a 32-bit size_t (WebAssembly) keeps the alpha too.
  mix(std::hash<std::uint64_t>()(std::uint64_t(s.flip) | std::uint64_t(s.r) << 8 | std::uint64_t(s.g) << 16 |
                                 std::uint64_t(s.b) << 24 | std::uint64_t(s.a) << 32));
  return h;
}

std::size_t TextureCache::GroupHash::operator()(const GroupKey& k) const {
  return std::hash<const void*>()(k.picture);
}

void TextureCache::beginFrame(long frame) {
  if (frame == frame_) return;
  frame_ = frame;
  awaitingSettle_ = false;
  for (auto it = groups_.begin(); it != groups_.end();) {
    Group& g = it->second;
    // Gone from the screen a while, or its picture gone: nothing to tell apart any more.
    if (frame_ - g.last > kBakedKeepFrames || (it->first.picture && g.picture.expired())) {
      it = groups_.erase(it);
      continue;
    }
    for (const Look& l : g.looks) awaitingSettle_ |= l.scaled && l.last >= frame_ - 1;
    ++it;
  }
}

void TextureCache::stillFrame() {
  for (auto& [k, g] : groups_) {
    if (g.last != frame_ - 1) continue;
    g.last = frame_;
    for (Look& l : g.looks)
      if (l.last == frame_ - 1) {
        l.last = frame_;
        settle(l);
      }
  }
}

TextureCache::Look& TextureCache::look(const PictureRef& picture, const BakeRequest& req) {
  Group& g = groups_[GroupKey{picture.get()}];
  if (g.picture.lock() != picture) {
    // A new picture at an old one's address.
    g = Group{};
    g.picture = picture;
  }
  if (g.last != frame_) {
    g.drawnBefore = g.last;
    g.last = frame_;
    std::erase_if(g.looks, [this](const Look& l) { return frame_ - l.last > kBakedKeepFrames; });
  }
  auto it = std::find_if(g.looks.begin(), g.looks.end(), [&req](const Look& l) { return l.req == req; });
  if (it != g.looks.end() && it->last == frame_) return *it;
  if (it == g.looks.end()) {
    if (g.looks.size() >= kLooksKept)
      g.looks.erase(std::min_element(g.looks.begin(), g.looks.end(),
                                     [](const Look& a, const Look& b) { return a.last < b.last; }));
    Look l;
    l.req = req;
    g.looks.push_back(l);
    it = g.looks.end() - 1;
  }
  Look& l = *it;
  if (!l.seen || l.last != frame_ - 1) {
    // Not drawn so in the frame before: it comes anew. Drawn in that frame
    // another way, it moves, unless it is a way the picture was drawn in
    // lately: one it held still in (back at rest after a squash), or a small
    // one that comes round again and again (a pulse's sizes), whose bake is
    // worth keeping and copying. Coming back once is no pattern yet: moles
    // popping in turn pass the same few crops now and then, and a bake
    // made at the second sight is rarely copied again. A large one coming
    // round (a big animal's wobble) is drawn scaled still: its bakes would
    // be many megabytes.
    // One that comes on a screen that did not show it is a still picture at once.
    if (l.seen) ++l.returns;
    const bool again = l.returns >= kReturnsBeforeBake && req.width * req.height <= kRecurringBakePixels;
    l.recurs |= again;
    l.seen = true;
    l.since = frame_;
    l.moved = g.drawnBefore == frame_ - 1 && !l.held && !again;
  }
  l.last = frame_;
  settle(l);
  return l;
}

void TextureCache::settle(Look& l) const {
  l.moving = l.moved && frame_ - l.since < kHeldFrames;
  l.held |= !l.moving;
}

bool TextureCache::recurs(const PictureRef& picture, const BakeRequest& req) const {
  const auto g = groups_.find(GroupKey{picture.get()});
  if (g == groups_.end()) return false;
  return std::any_of(g->second.looks.begin(), g->second.looks.end(),
                     [&req](const Look& l) { return l.recurs && l.req == req; });
}

bool TextureCache::onlyTintMoves(const PictureRef& picture, const BakeRequest& req) const {
  const auto g = groups_.find(GroupKey{picture.get()});
  if (g == groups_.end()) return false;
  BakeRequest shape = req;
  return std::any_of(g->second.looks.begin(), g->second.looks.end(), [&](const Look& l) {
    shape.r = l.req.r;
    shape.g = l.req.g;
    shape.b = l.req.b;
    shape.a = l.req.a;
    return l.last == frame_ - 1 && l.req == shape && !(l.req == req);
  });
}

bool TextureCache::inMotion(const PictureRef& picture, const BakeRequest& req) {
  return look(picture, req).moving;
}

void TextureCache::drewScaled(const PictureRef& picture, const BakeRequest& req) {
  look(picture, req).scaled = true;
}

bool TextureCache::settled(const PictureRef& picture, const BakeRequest& req) {
  const Look& l = look(picture, req);
  return l.scaled && !l.moving;
}

const ScaledPicture* TextureCache::scaled(const PictureRef& picture) {
  Group& g = groups_[GroupKey{picture.get()}];
  if (g.picture.lock() != picture) return nullptr;  // asked before inMotion: not in motion
  const std::uint64_t version = picture ? picture->version : 0;
  if (!g.copy || g.copyVersion != version) {
    g.copy = std::make_unique<ScaledPicture>(picture ? *picture : Picture());
    g.copyVersion = version;
  }
  g.copyUsed = frame_;
  return g.copy.get();
}

std::size_t TextureCache::bakedBytes() const {
  std::size_t n = bakedPixels_ * 4;
  for (const auto& [k, g] : groups_)
    if (g.copy) n += g.copy->bytes();
  return n;
}

TextureCache::~TextureCache() {
  for (auto& [key, e] : textures_) SDL_DestroyTexture(e.texture);
  for (auto& [key, e] : baked_) drop(e);
  if (white_) SDL_DestroyTexture(white_);
}

SDL_Texture* TextureCache::get(const PictureRef& picture) {
  if (!picture || picture->width <= 0 || picture->height <= 0 ||
      picture->rgba.size() < std::size_t(picture->width) * picture->height * 4)
    return nullptr;
  auto it = textures_.find(picture.get());
  if (it != textures_.end()) {
    // Same address but a different picture: the old one died and its memory
    // was reused, so the texture is stale.
    if (it->second.picture.lock() == picture) {
      if (it->second.version == picture->version) return it->second.texture;
      // Painted into since: the same texture takes the new pixels, only
      // the part that changed when it is one version behind.
      int c[4];
      if (picture->changedSince(it->second.version, c)) {
        const SDL_Rect part{c[0], c[1], c[2], c[3]};
        if (c[2] > 0 && c[3] > 0) {
          SDL_UpdateTexture(it->second.texture, &part, picture->pixel(c[0], c[1]), picture->width * 4);
          uploadedPixels_ += std::size_t(c[2]) * std::size_t(c[3]);
          // Still opaque only if the new part is.
          for (int y = c[1]; y < c[1] + c[3] && it->second.opaque; ++y)
            for (int x = c[0]; x < c[0] + c[2]; ++x)
              if (picture->pixel(x, y)[3] != 255) {
                it->second.opaque = false;
                break;
              }
        }
      } else {
        SDL_UpdateTexture(it->second.texture, nullptr, picture->rgba.data(), picture->width * 4);
        uploadedPixels_ += std::size_t(picture->width) * std::size_t(picture->height);
        it->second.opaque = isOpaque(*picture);
      }
      it->second.version = picture->version;
      ++uploads_;
      return it->second.texture;
    }
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
  }
  SDL_Texture* tex = upload(*picture, false);
  if (!tex) return nullptr;
  textures_[picture.get()] = Entry{picture, tex, picture->version,
                                   std::size_t(picture->width) * picture->height * 4, isOpaque(*picture)};
  return tex;
}

bool TextureCache::opaque(const PictureRef& picture) const {
  const auto it = textures_.find(picture.get());
  return it != textures_.end() && it->second.opaque && it->second.picture.lock() == picture;
}

SDL_Texture* TextureCache::upload(const Picture& p, bool copyIfOpaque) {
  SDL_Texture* tex =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, p.width, p.height);
  if (!tex) return nullptr;
  SDL_UpdateTexture(tex, nullptr, p.rgba.data(), p.width * 4);
  uploadedPixels_ += std::size_t(p.width) * std::size_t(p.height);
  // A baked picture already holds its final alpha; when that is opaque
  // everywhere it is copied, not blended, which is much the cheaper. Plain
  // pictures keep blending, since their draws may fade them.
  SDL_SetTextureBlendMode(tex, copyIfOpaque && isOpaque(p) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  ++uploads_;
  return tex;
}

void TextureCache::drop(BakedEntry& e) {
  if (e.texture) SDL_DestroyTexture(e.texture);
  if (e.surface) SDL_FreeSurface(e.surface);
  bakedPixels_ -= std::size_t(e.w) * e.h;
}

TextureCache::BakedEntry* TextureCache::findOrBake(const PictureRef& picture, const BakeRequest& req,
                                                   bool asSurface) {
  const BakedKey key{picture.get(), req};
  auto it = baked_.find(key);
  if (it != baked_.end() && picture && asSurface && it->second.surface &&
      it->second.picture.lock() == picture && it->second.version != picture->version &&
      rebakeChanged(*picture, req, it->second))
    it->second.version = picture->version;
  if (it != baked_.end() && picture &&
      (it->second.picture.lock() != picture || it->second.version != picture->version)) {
    drop(it->second);
    baked_.erase(it);
    it = baked_.end();
  }
  if (it == baked_.end()) {
    const Picture pic = bakeQuad(picture.get(), req);
    BakedEntry e;
    e.picture = picture;
    e.version = picture ? picture->version : 0;
    if (asSurface) {
      e.surface = SDL_CreateRGBSurfaceWithFormat(0, pic.width, pic.height, 32, SDL_PIXELFORMAT_RGBA32);
      if (!e.surface) return nullptr;
      for (int y = 0; y < pic.height; ++y)
        std::copy_n(pic.pixel(0, y), std::size_t(pic.width) * 4,
                    static_cast<Uint8*>(e.surface->pixels) + std::size_t(y) * e.surface->pitch);
      const bool opaque = isOpaque(pic);
      if (const Uint32 format = opaque ? opaqueFormat_ : surfaceFormat_; format != SDL_PIXELFORMAT_RGBA32) {
        if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(e.surface, format, 0)) {
          SDL_FreeSurface(e.surface);
          e.surface = converted;
        }
      }
      SDL_SetSurfaceBlendMode(e.surface, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      if (opaque) {
        e.opaque = {0, 0, pic.width, pic.height};
      } else {
        if (hasRuns(e.surface))
          e.runs = PixelRuns(static_cast<const std::uint32_t*>(e.surface->pixels), pic.width, pic.height,
                             std::size_t(e.surface->pitch) / 4);
        else
          SDL_SetSurfaceRLE(e.surface, 1);
        if (pic.width * pic.height >= kOpaqueSearchPixels) e.opaque = largestOpaqueRect(pic);
      }
    } else {
      e.texture = upload(pic, true);
      if (!e.texture) return nullptr;
    }
    e.w = pic.width;
    e.h = pic.height;
    if (std::find(droppedOnce_.begin(), droppedOnce_.end(), key) != droppedOnce_.end() ||
        recurs(picture, req))
      e.frames = 1;
    bakedPixels_ += std::size_t(e.w) * e.h;
    it = baked_.emplace(key, std::move(e)).first;
  }
  markUsed(it->second);
  // Drawn exactly now: no longer waiting to be.
  if (const auto g = groups_.find(GroupKey{picture.get()}); g != groups_.end())
    for (Look& l : g->second.looks)
      if (l.req == req) l.scaled = false;
  return &it->second;
}

void TextureCache::markUsed(BakedEntry& e) const {
  if (e.frames == 0 || e.lastUsed != frames_) ++e.frames;
  e.lastUsed = frames_;
}

void TextureCache::touch(const PictureRef& picture, const BakeRequest& req) {
  auto it = baked_.find(BakedKey{picture.get(), req});
  if (it != baked_.end()) markUsed(it->second);
}

bool TextureCache::opaquePart(const PictureRef& picture, const BakeRequest& req, int& w, int& h,
                              std::array<int, 4>& part) const {
  const auto it = baked_.find(BakedKey{picture.get(), req});
  if (it == baked_.end()) return false;
  const BakedEntry& e = it->second;
  if (!e.surface || e.opaque[2] <= 0 || e.opaque[3] <= 0) return false;
  if (picture && (e.picture.lock() != picture || e.version != picture->version)) return false;
  w = e.w;
  h = e.h;
  part = e.opaque;
  return true;
}

bool TextureCache::rebakeChanged(const Picture& picture, const BakeRequest& req, BakedEntry& e) {
  // A canvas painted into since it was last drawn: only the part of the bake
  // that samples the changed tiles is made again, and only that part goes
  // to the texture or the surface.
  int c[4];
  if (!picture.changedSince(e.version, c)) return false;
  if (c[2] <= 0 || c[3] <= 0) return true;
  int part[4];
  std::vector<std::uint8_t> pixels;
  if (!rebakePart(picture, req, c[0], c[1], c[2], c[3], e.w, e.h, part, pixels)) return false;
  if (part[2] <= 0 || part[3] <= 0) return true;
  const std::size_t rowBytes = std::size_t(part[2]) * 4;
  if (e.texture) {
    const SDL_Rect r{part[0], part[1], part[2], part[3]};
    if (SDL_UpdateTexture(e.texture, &r, pixels.data(), int(rowBytes)) != 0) return false;
  } else {
    // The bake is kept in the window's own layout (a window's ARGB or
    // ABGR, not our RGBA), so the new part is converted on its way in.
    if (SDL_LockSurface(e.surface) != 0) return false;
    Uint8* at = static_cast<Uint8*>(e.surface->pixels) + std::size_t(part[1]) * e.surface->pitch +
                std::size_t(part[0]) * e.surface->format->BytesPerPixel;
    const int converted = SDL_ConvertPixels(part[2], part[3], SDL_PIXELFORMAT_RGBA32, pixels.data(),
                                            int(rowBytes), e.surface->format->format, at, e.surface->pitch);
    SDL_UnlockSurface(e.surface);
    if (converted != 0) return false;
    if (!e.runs.empty())
      e.runs.redoRows(static_cast<const std::uint32_t*>(e.surface->pixels), std::size_t(e.surface->pitch) / 4,
                      part[1], part[1] + part[3]);
  }
  rebakedPixels_ += std::size_t(part[2]) * std::size_t(part[3]);
  e.opaque = {};  // the new part may show through
  return true;
}

SDL_Texture* TextureCache::baked(const PictureRef& picture, const BakeRequest& req, int& w, int& h) {
  BakedEntry* e = findOrBake(picture, req, false);
  if (!e) return nullptr;
  w = e->w;
  h = e->h;
  return e->texture;
}

SDL_Surface* TextureCache::bakedSurface(const PictureRef& picture, const BakeRequest& req,
                                        const PixelRuns** runs) {
  BakedEntry* e = findOrBake(picture, req, true);
  if (runs) *runs = e && !e->runs.empty() ? &e->runs : nullptr;
  return e ? e->surface : nullptr;
}

void TextureCache::setSurfaceFormat(Uint32 withAlpha, Uint32 opaque) {
  if (withAlpha == surfaceFormat_ && opaque == opaqueFormat_) return;
  surfaceFormat_ = withAlpha;
  opaqueFormat_ = opaque;
  dropBaked([](const BakedKey&, const BakedEntry& e) { return e.surface != nullptr; });
}

SDL_Texture* TextureCache::white() {
  if (!white_) {
    const Uint32 px = 0xffffffffu;
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (white_) {
      SDL_UpdateTexture(white_, nullptr, &px, 4);
      SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    }
  }
  return white_;
}

template <class Stale>
void TextureCache::dropBaked(Stale stale) {
  for (auto it = baked_.begin(); it != baked_.end();) {
    if (stale(it->first, it->second)) {
      drop(it->second);
      it = baked_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::sweep() {
  ++frames_;
  // A quad baked for one frame and not drawn in the next (a spinner's every
  // angle, a card mid-turn) is not coming back: it goes at once, so an
  // animation holds a frame or two of bakes, not a second's worth.
  dropBaked([this](const BakedKey& k, const BakedEntry& e) {
    const bool passing = e.frames <= 1 && e.lastUsed < frames_ - 1;
    if (passing) {
      if (droppedOnce_.size() < kDroppedOnceKept)
        droppedOnce_.push_back(k);
      else
        droppedOnce_[droppedNext_++ % kDroppedOnceKept] = k;
    }
    return passing || frames_ - e.lastUsed > kBakedKeepFrames || (k.picture && e.picture.expired());
  });
  if (bakedPixels_ > kBakedMaxPixels) {
    // Oldest first until the cache is back under its size.
    std::vector<std::pair<long, BakedKey>> byAge;
    for (auto& [k, e] : baked_) byAge.push_back({e.lastUsed, k});
    std::sort(byAge.begin(), byAge.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [used, k] : byAge) {
      if (bakedPixels_ <= kBakedMaxPixels || used == frames_ - 1) break;  // never what the last frame drew
      auto it = baked_.find(k);
      drop(it->second);
      baked_.erase(it);
    }
  }
  if (frames_ % 30 != 0) return;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.picture.expired()) {
      SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::dropUnused() {
  // Looks drawn for more than one frame lately (a piano key's lit picture,
  // shown while held and again at the next strike) stay, the latest first,
  // up to kStillKeptPixels: baking them again costs the next strike's frame.
  std::vector<std::pair<long, const BakedEntry*>> lately;
  for (const auto& [k, e] : baked_)
    if (e.lastUsed < frames_ - 1 && e.frames > 1 && frames_ - e.lastUsed <= kBakedKeepFrames &&
        (!k.picture || !e.picture.expired()))
      lately.push_back({e.lastUsed, &e});
  std::sort(lately.begin(), lately.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<const BakedEntry*> stay;
  std::size_t pixels = 0;
  for (const auto& [used, e] : lately) {
    const std::size_t size = std::size_t(e->w) * e->h;
    if (pixels + size > kStillKeptPixels) continue;
    pixels += size;
    stay.push_back(e);
  }
  dropBaked([this, &stay](const BakedKey&, const BakedEntry& e) {
    return e.lastUsed < frames_ - 1 && std::find(stay.begin(), stay.end(), &e) == stay.end();
  });
  // Still, nothing moves: the scaled copies wait for the next motion only
  // where a picture is still to be drawn exactly.
  for (auto& [k, g] : groups_)
    if (std::none_of(g.looks.begin(), g.looks.end(), [](const Look& l) { return l.scaled; })) g.copy.reset();
}

std::size_t TextureCache::textureBytes() const {
  std::size_t n = 0;
  for (const auto& [key, e] : textures_) n += e.bytes;
  return n;
}

}  // namespace wumbly
