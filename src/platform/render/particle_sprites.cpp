#include "platform/render/particle_sprites.h"

#include <algorithm>
#include <cmath>

#include "platform/render/quad_bake.h"
#include "platform/render/sprite_baker.h"

namespace wumbly {

namespace {

// Turns a particle is drawn at: a step of 15 degrees, as far as a spark
// spinning its fastest turns between two frames at 12 a second.
constexpr int kParticleTurns = 24;
// Particle bakes kept at most (a few megabytes of small sprites).
constexpr std::size_t kParticleBakesKept = 2048;

}  // namespace

void ParticleSprites::draw(const DrawCommand& cmd, TintedSprite::Target& target, int offsetX, int offsetY) {
  constexpr float kStep = 360.f / kParticleTurns;
  for (std::size_t i = 0; i + 5 < cmd.vertices.size(); i += 6) {
    // Corners as the list lays them: top-left, top-right, bottom-right, ..., bottom-left.
    const MeshVertex &tl = cmd.vertices[i], &tr = cmd.vertices[i + 1], &br = cmd.vertices[i + 2],
                     &bl = cmd.vertices[i + 5];
    const Vec2 across = tr.position - tl.position, down = bl.position - tl.position;
    const float w = std::hypot(across.x, across.y), h = std::hypot(down.x, down.y);
    if (w < 0.5f || h < 0.5f) continue;
    // One outside the area drawn (a burst spans several) is not looked up.
    const float left =
                    std::min({tl.position.x, tr.position.x, br.position.x, bl.position.x}) + float(offsetX),
                top = std::min({tl.position.y, tr.position.y, br.position.y, bl.position.y}) + float(offsetY),
                right =
                    std::max({tl.position.x, tr.position.x, br.position.x, bl.position.x}) + float(offsetX),
                bottom =
                    std::max({tl.position.y, tr.position.y, br.position.y, bl.position.y}) + float(offsetY);
    if (right + 2 < float(target.clipX) || left - 2 > float(target.clipX + target.clipW) ||
        bottom + 2 < float(target.clipY) || top - 2 > float(target.clipY + target.clipH))
      continue;
    const int turn = int(std::lround(std::atan2(across.y, across.x) * 180.f / 3.14159265f / kStep));
    // The picture's rows run against the turned quad's own down: mirrored.
    const bool flip = across.x * down.y - across.y * down.x < 0;
    const TintedSprite* s =
        sprite(cmd.picture, int(std::max(1.f, std::round(w))), int(std::max(1.f, std::round(h))),
               (turn % kParticleTurns + kParticleTurns) % kParticleTurns, flip);
    if (!s) continue;
    const Vec2 centre{(tl.position.x + br.position.x) / 2, (tl.position.y + br.position.y) / 2};
    s->draw(target, offsetX + int(std::lround(centre.x - s->width() / 2.f)),
            offsetY + int(std::lround(centre.y - s->height() / 2.f)), channelByte(tl.color.r),
            channelByte(tl.color.g), channelByte(tl.color.b), channelByte(tl.color.a));
  }
}

const TintedSprite* ParticleSprites::sprite(const PictureRef& picture, int w, int h, int turn, bool flip) {
  const Key key{picture.get(), w, h, turn, flip};
  auto it = sprites_.find(key);
  if (it != sprites_.end() && it->second.source.lock() == picture) return &it->second.sprite;
  // Sizes and turns are few, but a scene whose particles never stop must
  // not collect them without end.
  if (sprites_.size() >= kParticleBakesKept) sprites_.clear();
  Picture sized;
  BakeRequest req;
  req.width = float(w);
  req.height = float(h);
  if (picture) {
    req.srcW = picture->width;
    req.srcH = picture->height;
    sized = bakeQuad(picture.get(), req);
    req.srcW = sized.width;
    req.srcH = sized.height;
  }
  req.angle = float(turn) * 360.f / kParticleTurns;
  req.flip = flip;
  Bake& bake = sprites_[key];
  bake.source = picture;
  bake.sprite = TintedSprite(bakeQuad(picture ? &sized : nullptr, req));
  return &bake.sprite;
}

}  // namespace wumbly
