#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/render_components.h"
#include "platform/render/text_rasterizer.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui.h"

namespace wumbly {

namespace {

constexpr float kDegrees = 180.f / 3.14159265358979f;

Color tinted(Color c, float alpha) {
  return {c.r, c.g, c.b, c.a * alpha};
}

float length(Vec2 v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}

// Text lines are rasterized at whole pixel sizes in this range; bigger text
// is scaled up rather than kept as huge pictures.
constexpr int kMinTextPixels = 4;
constexpr int kMaxTextPixels = 256;
// A line not drawn for this many frames is forgotten.
constexpr long kTextKeepFrames = 180;

// Rectangles closer than this are redrawn as one: a rectangle costs a pass
// over the list and a present of its own, a few spare pixels cost less.
constexpr long kMergeSlackPixels = 48 * 48;
// More rectangles than this are joined pairwise, cheapest join first. Each
// one is a pass over the list in which every picture reaching into it is
// clipped and drawn again (and a batch of particles set up again), which
// costs more than a few spare pixels. Sixteen: each of the cloud flight's
// drifting clouds stays a rectangle of its own rather than its row joining
// into a band of mostly still sky.
constexpr std::size_t kMaxAreas = 16;
// What opaque pictures hide is cut out of the rectangles into at most this
// many pieces: the band of hills between the cloud flight's six pipes.
constexpr std::size_t kMaxUncoveredAreas = 32;
// Past this share of the screen one full redraw is cheaper than the pieces.
constexpr double kWholeScreenShare = 0.6;
// How far ahead in the other list a command is looked for before it counts
// as new: far enough for a mole popping up among a few dozen pictures.
constexpr std::size_t kLookAhead = 64;

PixelRect unite(const PixelRect& a, const PixelRect& b) {
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

long overlap(const PixelRect& a, const PixelRect& b) {
  const int w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const int h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? long(w) * h : 0;
}

// Pixels a join adds beyond what the two already cover.
long joinCost(const PixelRect& a, const PixelRect& b) {
  return unite(a, b).area() - (a.area() + b.area() - overlap(a, b));
}

// Overlapping and nearby rectangles joined, at most kMaxAreas left.
std::vector<PixelRect> joined(std::vector<PixelRect> areas) {
  // Passes until one joins nothing; each joins what it can as it goes (a
  // frame of drifting clouds marks dozens of boxes, and starting over after
  // every join made this cubic).
  for (bool again = true; again;) {
    again = false;
    for (std::size_t i = 0; i < areas.size(); ++i)
      for (std::size_t j = i + 1; j < areas.size();)
        if (joinCost(areas[i], areas[j]) <= kMergeSlackPixels) {
          areas[i] = unite(areas[i], areas[j]);
          areas.erase(areas.begin() + long(j));
          again = true;
        } else {
          ++j;
        }
  }
  while (areas.size() > kMaxAreas) {
    std::size_t bi = 0, bj = 1;
    long best = -1;
    for (std::size_t i = 0; i < areas.size(); ++i)
      for (std::size_t j = i + 1; j < areas.size(); ++j)
        if (const long c = joinCost(areas[i], areas[j]); best < 0 || c < best) {
          best = c;
          bi = i;
          bj = j;
        }
    areas[bi] = unite(areas[bi], areas[bj]);
    areas.erase(areas.begin() + long(bj));
  }
  return areas;
}

// A changed box, and how many matched commands paint before it.
struct Mark {
  PixelRect box;
  std::size_t rank;
};

// The areas without what matched opaque commands hide. A matched command
// is the same pixels on both frames, so where it is opaque nothing beneath
// it shows on either; the pixel is the same unless something changed above
// it there.
std::vector<PixelRect> uncovered(std::vector<PixelRect> areas, const std::vector<Mark>& marks,
                                 std::span<const DrawCommand> now, const std::vector<std::size_t>& matched,
                                 const DrawList::OpaqueInside& opaque) {
  for (std::size_t k = 0; k < matched.size(); ++k) {
    const DrawCommand& c = now[matched[k]];
    // Only one over a change beneath it can hide anything: the far more
    // common rest is not looked up.
    const PixelRect bounds = commandBounds(c);
    if (bounds.area() < kMergeSlackPixels || std::none_of(marks.begin(), marks.end(), [&](const Mark& m) {
          return m.rank <= k && m.box.intersects(bounds);
        }))
      continue;
    const PixelRect cover = opaque(c);
    if (cover.area() < kMergeSlackPixels) continue;
    if (std::any_of(marks.begin(), marks.end(),
                    [&](const Mark& m) { return m.rank > k && m.box.intersects(cover); }))
      continue;
    std::vector<PixelRect> cut;
    for (const PixelRect& a : areas) {
      const PixelRect hole = cover.clippedTo(a);
      if (hole.area() < kMergeSlackPixels)
        cut.push_back(a);
      else
        for (const PixelRect& r : a.around(hole))
          if (!r.empty()) cut.push_back(r);
    }
    if (cut.size() > kMaxUncoveredAreas) continue;
    areas = std::move(cut);
  }
  return areas;
}

std::size_t commandHash(const DrawCommand& c) {
  std::size_t h = std::hash<const void*>()(c.picture.get());
  auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  auto real = [&mix](float v) { mix(std::hash<float>()(v)); };
  mix(std::size_t(c.kind) | std::size_t(c.flip) << 4);
  mix(std::size_t(c.pictureVersion));
  for (float v : {c.color.r, c.color.g, c.color.b, c.color.a, c.srcX, c.srcY, c.srcW, c.srcH, c.centre.x,
                  c.centre.y, c.size.x, c.size.y, c.angle})
    real(v);
  mix(c.vertices.size());
  for (const MeshVertex& v : c.vertices)
    for (float f : {v.position.x, v.position.y, v.uv.x, v.uv.y, v.color.r, v.color.g, v.color.b, v.color.a})
      real(f);
  return h;
}

}  // namespace

PixelRect commandBounds(const DrawCommand& cmd) {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (cmd.kind == DrawCommand::Kind::Quad) {
    const float rad = cmd.angle / kDegrees;
    const float c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
    const float hw = (cmd.size.x * c + cmd.size.y * s) / 2, hh = (cmd.size.x * s + cmd.size.y * c) / 2;
    x0 = cmd.centre.x - hw;
    x1 = cmd.centre.x + hw;
    y0 = cmd.centre.y - hh;
    y1 = cmd.centre.y + hh;
  } else {
    if (cmd.vertices.empty()) return {};
    x0 = x1 = cmd.vertices[0].position.x;
    y0 = y1 = cmd.vertices[0].position.y;
    for (const MeshVertex& v : cmd.vertices) {
      x0 = std::min(x0, v.position.x);
      x1 = std::max(x1, v.position.x);
      y0 = std::min(y0, v.position.y);
      y1 = std::max(y1, v.position.y);
    }
  }
  // Two pixels each way: bakes round their size up and their place to the
  // nearest pixel, and a rasteriser may touch the pixel an edge grazes.
  constexpr float kLimit = 1e7f;
  if (!(x0 > -kLimit && y0 > -kLimit && x1 < kLimit && y1 < kLimit))
    return {-1 << 24, -1 << 24, 1 << 25, 1 << 25};
  const int ix0 = int(std::floor(x0)) - 2, iy0 = int(std::floor(y0)) - 2;
  const int ix1 = int(std::ceil(x1)) + 2, iy1 = int(std::ceil(y1)) + 2;
  return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

std::vector<PixelRect> DrawList::changedAreas(PixelRect screen, const OpaqueInside& opaque) const {
  if (built_ <= 1 || background_ != previousBackground_) return {screen};
  return changedAreasBetween(previous_, commands_, screen, opaque);
}

std::vector<PixelRect> DrawList::changedAreasBetween(std::span<const DrawCommand> before,
                                                     std::span<const DrawCommand> now, PixelRect screen,
                                                     const OpaqueInside& opaque) {
  std::vector<std::size_t> hb(before.size()), hn(now.size());
  for (std::size_t i = 0; i < before.size(); ++i) hb[i] = commandHash(before[i]);
  for (std::size_t j = 0; j < now.size(); ++j) hn[j] = commandHash(now[j]);
  auto same = [&](std::size_t i, std::size_t j) { return hb[i] == hn[j] && before[i] == now[j]; };

  // Commands matched in painting order are the same pixels on both frames;
  // every pixel that only matched commands cover is the same on both. So
  // the boxes of the unmatched ones are all that must be drawn again.
  // Each box is ranked by how many matched commands paint before it, so a
  // matched one hides it if ranked no higher than its own place among them.
  std::vector<Mark> marks;
  std::vector<std::size_t> matched;  // indices into `now`
  auto mark = [&](const DrawCommand& c) {
    const PixelRect r = commandBounds(c).clippedTo(screen);
    if (!r.empty()) marks.push_back({r, matched.size()});
  };
  std::size_t i = 0, j = 0;
  while (i < before.size() && j < now.size()) {
    if (same(i, j)) {
      matched.push_back(j);
      ++i;
      ++j;
      continue;
    }
    // Went (found again a little later in the old list) or came (the old
    // one found a little later in the new list), whichever skips less.
    std::size_t k = i + 1, l = j + 1;
    while (k < before.size() && k - i <= kLookAhead && !same(k, j)) ++k;
    while (l < now.size() && l - j <= kLookAhead && !same(i, l)) ++l;
    const bool wentFound = k < before.size() && k - i <= kLookAhead;
    const bool cameFound = l < now.size() && l - j <= kLookAhead;
    if (wentFound && (!cameFound || k - i <= l - j)) {
      for (; i < k; ++i) mark(before[i]);
    } else if (cameFound) {
      for (; j < l; ++j) mark(now[j]);
    } else {
      mark(before[i++]);
      mark(now[j++]);
    }
  }
  for (; i < before.size(); ++i) mark(before[i]);
  for (; j < now.size(); ++j) mark(now[j]);
  if (marks.empty()) return {};
  std::vector<PixelRect> areas;
  for (const Mark& m : marks) areas.push_back(m.box);
  areas = joined(std::move(areas));
  if (opaque) areas = uncovered(std::move(areas), marks, now, matched, opaque);
  long total = 0;
  for (const PixelRect& r : areas) total += r.area();
  if (double(total) > kWholeScreenShare * double(screen.area())) return {screen};
  return areas;
}

// Lower-left canvas pixels = world * scale + offset; the list itself holds
// top-left pixels, as the screen and screenshots do.
struct DrawList::Space {
  float scale = 1;
  Vec2 offset;
  float height = 0;
  Vec2 point(Vec2 world) const { return {world.x * scale + offset.x, height - (world.y * scale + offset.y)}; }
  Vec2 vector(Vec2 world) const { return {world.x * scale, -world.y * scale}; }
};

PictureRef TextCache::line(const std::string& text, int pixels, bool bold) {
  if (!rasterizer_ || text.empty()) return nullptr;
  std::string key = bold ? "b" : "";
  key.append(std::to_string(pixels));
  key += '\x1f';
  key += text;
  auto it = lines_.find(key);
  if (it == lines_.end()) {
    // White, so one picture serves every colour through the tint.
    PictureRef pic = bold ? rasterizer_->renderBoldText(text, pixels, Color::white(), "text:" + text)
                          : rasterizer_->renderText(text, pixels, Color::white(), "text:" + text);
    ++rasterized_;
    it = lines_.emplace(std::move(key), Entry{std::move(pic), frame_}).first;
  }
  it->second.lastUsed = frame_;
  return it->second.picture;
}

PictureRef TextCache::outlined(const std::string& text, int pixels, Color fill, Color outline, int ring,
                               bool bold) {
  PictureRef plain = line(text, pixels, bold);
  if (!plain) return nullptr;
  auto byte = [](float v) { return std::uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  std::string key = bold ? "ob" : "o";
  key.append(std::to_string(pixels)).append(":").append(std::to_string(ring));
  for (Color c : {fill, outline})
    for (float v : {c.r, c.g, c.b, c.a}) key += char(byte(v));
  key += '\x1f';
  key += text;
  auto it = lines_.find(key);
  if (it == lines_.end()) {
    const int w = plain->width + 2 * ring, h = plain->height + 2 * ring;
    auto out = std::make_shared<Picture>(plain->name, w, h);
    auto alphaAt = [&](int x, int y) {
      x -= ring;
      y -= ring;
      return x < 0 || y < 0 || x >= plain->width || y >= plain->height ? 0 : int(plain->pixel(x, y)[3]);
    };
    const float f[4] = {fill.r, fill.g, fill.b, fill.a}, o[4] = {outline.r, outline.g, outline.b, outline.a};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // The ring: the letters shifted `ring` pixels in eight directions.
        int ringA = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) ringA = std::max(ringA, alphaAt(x + dx * ring, y + dy * ring));
        const float fa = alphaAt(x, y) / 255.f * f[3], oa = ringA / 255.f * o[3];
        // Letters over their ring.
        const float a = fa + oa * (1 - fa);
        if (a <= 0) continue;
        std::uint8_t* px = out->pixel(x, y);
        for (int c = 0; c < 3; ++c) px[c] = byte((f[c] * fa + o[c] * oa * (1 - fa)) / a);
        px[3] = byte(a);
      }
    it = lines_.emplace(std::move(key), Entry{std::move(out), frame_}).first;
  }
  it->second.lastUsed = frame_;
  return it->second.picture;
}

std::size_t TextCache::bytes() const {
  std::size_t n = 0;
  for (const auto& [key, e] : lines_)
    if (e.picture) n += e.picture->rgba.size();
  return n;
}

void TextCache::endFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  std::erase_if(lines_, [this](const auto& kv) { return frame_ - kv.second.lastUsed > kTextKeepFrames; });
}

void DrawList::build(const Engine& engine) {
  previous_.swap(commands_);
  previousBackground_ = background_;
  ++built_;
  commands_.clear();
  Engine& e = const_cast<Engine&>(engine);
  screenH_ = engine.screen().height();
  Camera* cam = Camera::main(e);
  background_ = cam ? cam->background : Color::rgb255(24, 24, 40);

  Space canvasSpace;
  canvasSpace.height = float(screenH_);
  Space worldSpace = canvasSpace;
  if (cam) {
    const Vec3 c = cam->object().position();
    worldSpace.scale = cam->pixelsPerUnit();
    worldSpace.offset = {engine.screen().width() / 2.f - c.x * worldSpace.scale,
                         engine.screen().height() / 2.f - c.y * worldSpace.scale};
  }

  struct Layer {
    int order;
    const SceneObject* canvasRoot;
    const Component* renderer;
    float alpha;
  };
  std::vector<Layer> layers;
  // Depth-first in hierarchy order, carrying the group alpha down.
  auto visit = [&](auto& self, const SceneObject& obj, float alpha) -> void {
    if (obj.destroyed() || !obj.activeInHierarchy()) return;
    alpha *= obj.alpha();
    if (auto* canvas = obj.get<Canvas>(); canvas && canvas->enabled()) {
      layers.push_back({canvas->sortingOrder, &obj, nullptr, alpha});
      return;
    }
    for (auto& c : obj.components()) {
      if (c->destroyed() || !c->enabled()) continue;
      if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get()))
        layers.push_back({s->sortingOrder, nullptr, s, alpha});
      else if (auto* l = dynamic_cast<const LineRenderer*>(c.get()))
        layers.push_back({l->sortingOrder, nullptr, l, alpha});
      else if (auto* p = dynamic_cast<const ParticleSystem*>(c.get()))
        layers.push_back({p->sortingOrder, nullptr, p, alpha});
    }
    for (const SceneObject* ch : obj.children()) self(self, *ch, alpha);
  };
  for (const SceneObject* r : engine.roots()) visit(visit, *r, 1.f);
  std::stable_sort(layers.begin(), layers.end(),
                   [](const Layer& a, const Layer& b) { return a.order < b.order; });

  for (const Layer& l : layers) {
    if (l.canvasRoot) {
      // The canvas root's own alpha is already in l.alpha.
      drawComponents(*l.canvasRoot, l.alpha, canvasSpace);
      for (const SceneObject* ch : l.canvasRoot->children()) drawSubtree(*ch, l.alpha, canvasSpace);
    } else {
      // One renderer of an object outside any canvas, seen through the camera.
      drawComponent(l.renderer->object(), *l.renderer, l.alpha, worldSpace);
    }
  }
  text_.endFrame();
}

void DrawList::drawSubtree(const SceneObject& obj, float alpha, const Space& space) {
  if (obj.destroyed() || !obj.activeInHierarchy()) return;
  alpha *= obj.alpha();
  drawComponents(obj, alpha, space);
  for (const SceneObject* ch : obj.children()) drawSubtree(*ch, alpha, space);
}

void DrawList::drawComponents(const SceneObject& obj, float alpha, const Space& space) {
  for (auto& c : obj.components())
    if (!c->destroyed() && c->enabled()) drawComponent(obj, *c, alpha, space);
}

void DrawList::drawComponent(const SceneObject& obj, const Component& component, float alpha,
                             const Space& space) {
  {
    const Component* comp = &component;
    if (auto* img = dynamic_cast<const Image*>(comp)) {
      addImage(obj, img->sprite, tinted(img->color, alpha), img->preserveAspect,
               img->type == ImageType::Filled, int(img->fillMethod), img->fillAmount(), space,
               img->coverAndCrop);
    } else if (auto* raw = dynamic_cast<const RawImage*>(comp)) {
      addImage(obj, raw->texture, tinted(raw->color, alpha), false, false, 0, 1, space);
    } else if (auto* text = dynamic_cast<const Text*>(comp)) {
      addText(obj, text->text, text->fontSize, int(text->align), text->color, text->outline, alpha, space,
              text->bold);
    } else if (auto* s = dynamic_cast<const SpriteRenderer*>(comp)) {
      if (!s->sprite) return;
      const Affine2 m = obj.worldMatrix();
      const float w = s->sprite->width / s->pixelsPerUnit, h = s->sprite->height / s->pixelsPerUnit;
      addQuad(s->sprite, tinted(s->color, alpha), m.apply({0, 0}), m.applyVector({w, 0}),
              m.applyVector({0, h}), space, 0, 0, float(s->sprite->width), float(s->sprite->height));
    } else if (auto* line = dynamic_cast<const LineRenderer*>(comp)) {
      const int n = line->positionCount();
      if (n < 2 || line->width <= 0) return;
      const Affine2 m = obj.worldMatrix();
      std::vector<Vec2> pts;
      pts.reserve(n);
      for (const Vec3& p : line->positions)
        pts.push_back(space.point(line->useWorldSpace ? p.xy() : m.apply(p.xy())));
      const float half = line->width * space.scale / 2;
      const Color col = tinted(line->color, alpha);
      DrawCommand cmd;
      cmd.kind = DrawCommand::Kind::Triangles;
      auto tri = [&](Vec2 a, Vec2 b, Vec2 c2) {
        cmd.vertices.push_back({a, {0, 0}, col});
        cmd.vertices.push_back({b, {0, 0}, col});
        cmd.vertices.push_back({c2, {0, 0}, col});
      };
      // A line whose points all coincide has no direction and draws nothing,
      // as a line at rest, folded onto one point, must stay out of sight.
      bool folded = true;
      for (int i = 1; i < n && folded; ++i) folded = pts[i] == pts[0];
      if (folded) return;
      const int segments = line->loop ? n : n - 1;
      for (int i = 0; i < segments; ++i) {
        const Vec2 a = pts[i], b = pts[(i + 1) % n];
        const Vec2 d = b - a;
        const float len = length(d);
        if (len <= 0) continue;
        const Vec2 nrm{-d.y / len * half, d.x / len * half};
        tri(a + nrm, b + nrm, b - nrm);
        tri(a + nrm, b - nrm, a - nrm);
      }
      // Round joints and round caps: a disc at every point, fine enough that
      // a wide line's ends and corners look round, not cut.
      const int sides = std::clamp(int(half * 1.5f), 8, 40);
      for (int i = 0; i < n; ++i) {
        for (int k = 0; k < sides; ++k) {
          const float a0 = 2 * 3.14159265f * k / sides, a1 = 2 * 3.14159265f * (k + 1) / sides;
          tri(pts[i], pts[i] + Vec2{std::cos(a0) * half, std::sin(a0) * half},
              pts[i] + Vec2{std::cos(a1) * half, std::sin(a1) * half});
        }
      }
      if (!cmd.vertices.empty()) commands_.push_back(std::move(cmd));
    } else if (auto* ps = dynamic_cast<const ParticleSystem*>(comp)) {
      // One batch of triangles per system: hundreds of small, spinning,
      // short-lived quads are cheapest drawn together and never cached.
      if (ps->particles().empty()) return;
      DrawCommand cmd;
      cmd.kind = DrawCommand::Kind::Triangles;
      cmd.particles = true;
      cmd.picture = ps->sprite;
      cmd.pictureVersion = ps->sprite ? ps->sprite->version : 0;
      cmd.vertices.reserve(ps->particles().size() * 6);
      for (const auto& p : ps->particles()) {
        const Color col = tinted(p.color, alpha);
        if (col.a <= 0) continue;
        const float rad = p.rotation / kDegrees;
        const float h = p.size / 2;
        const Vec2 ax = space.vector({std::cos(rad) * h, std::sin(rad) * h});
        const Vec2 ay = space.vector({-std::sin(rad) * h, std::cos(rad) * h});
        const Vec2 c = space.point(p.position);
        // Corners: top-left, top-right, bottom-right, bottom-left of the picture.
        const MeshVertex tl{c - ax - ay, {0, 0}, col}, tr{c + ax - ay, {1, 0}, col},
            br{c + ax + ay, {1, 1}, col}, bl{c - ax + ay, {0, 1}, col};
        for (const MeshVertex& v : {tl, tr, br, tl, br, bl}) cmd.vertices.push_back(v);
      }
      if (!cmd.vertices.empty()) commands_.push_back(std::move(cmd));
    }
  }
}

void DrawList::addQuad(const PictureRef& pic, Color color, Vec2 centreWorld, Vec2 axisX, Vec2 axisY,
                       const Space& space, float srcX, float srcY, float srcW, float srcH) {
  if (color.a <= 0) return;
  const Vec2 ax = space.vector(axisX), ay = space.vector(axisY);
  const float w = length(ax), h = length(ay);
  if (w <= 0 || h <= 0) return;
  DrawCommand cmd;
  cmd.picture = pic;
  cmd.pictureVersion = pic ? pic->version : 0;
  cmd.color = color;
  cmd.srcX = srcX;
  cmd.srcY = srcY;
  cmd.srcW = srcW;
  cmd.srcH = srcH;
  cmd.centre = space.point(centreWorld);
  cmd.size = {w, h};
  // On the screen (y down) the x axis's direction is the clockwise angle.
  cmd.angle = std::atan2(ax.y, ax.x) * kDegrees;
  if (std::fabs(cmd.angle) < 1e-3f) cmd.angle = 0;
  // Screen axes with y down: a picture drawn the right way round has
  // ax x ay < 0 (ay points up the screen). A positive cross means a mirror.
  cmd.flip = ax.x * ay.y - ax.y * ay.x > 0;
  commands_.push_back(std::move(cmd));
}

void DrawList::addImage(const SceneObject& obj, const PictureRef& pic, Color color, bool preserveAspect,
                        bool filled, int fillMethod, float fill, const Space& space, bool cover) {
  if (color.a <= 0) return;
  Rect r = obj.localRect();
  if (preserveAspect && pic && pic->width > 0 && pic->height > 0 && r.w > 0 && r.h > 0) {
    const float pa = float(pic->width) / float(pic->height);
    const Vec2 c = r.center();
    if (r.w / r.h > pa)
      r.w = r.h * pa;
    else
      r.h = r.w / pa;
    r.x = c.x - r.w / 2;
    r.y = c.y - r.h / 2;
  }
  if (filled && fill <= 0) return;
  const float pw = pic ? float(pic->width) : 1.f, ph = pic ? float(pic->height) : 1.f;
  if (filled && fill < 1) {
    switch (FillMethod(fillMethod)) {
      case FillMethod::Horizontal: {  // the left part shows
        const Rect part{r.x, r.y, r.w * fill, r.h};
        const Affine2 m = obj.worldMatrix();
        addQuad(pic, color, m.apply(part.center()), m.applyVector({part.w, 0}), m.applyVector({0, part.h}),
                space, 0, 0, pw * fill, ph);
        return;
      }
      case FillMethod::Vertical: {  // the bottom part shows
        const Rect part{r.x, r.y, r.w, r.h * fill};
        const Affine2 m = obj.worldMatrix();
        addQuad(pic, color, m.apply(part.center()), m.applyVector({part.w, 0}), m.applyVector({0, part.h}),
                space, 0, ph * (1 - fill), pw, ph * fill);
        return;
      }
      case FillMethod::VerticalTop: {  // the top part shows
        const Rect part{r.x, r.y + r.h * (1 - fill), r.w, r.h * fill};
        const Affine2 m = obj.worldMatrix();
        addQuad(pic, color, m.apply(part.center()), m.applyVector({part.w, 0}), m.applyVector({0, part.h}),
                space, 0, 0, pw, ph * fill);
        return;
      }
      case FillMethod::Radial360:
        addRadial(obj, pic, color, r, fill, space);
        return;
    }
  }
  const Affine2 m = obj.worldMatrix();
  float srcX = 0, srcY = 0, srcW = pw, srcH = ph;
  if (cover && pic && r.w > 0 && r.h > 0) {
    // The middle part of the picture with the rectangle's shape.
    if (r.w / r.h < pw / ph) {
      srcW = ph * r.w / r.h;
      srcX = (pw - srcW) / 2;
    } else {
      srcH = pw * r.h / r.w;
      srcY = (ph - srcH) / 2;
    }
  }
  addQuad(pic, color, m.apply(r.center()), m.applyVector({r.w, 0}), m.applyVector({0, r.h}), space, srcX,
          srcY, srcW, srcH);
}

void DrawList::addRadial(const SceneObject& obj, const PictureRef& pic, Color color, Rect r, float fill,
                         const Space& space) {
  // A fan around the centre, from twelve o'clock clockwise. Its rim runs
  // along the rectangle's edges: the sweep's ends and the corners inside it
  // are the rim points, so straight edges stay straight.
  const float start = 90.f, end = 90.f - 360.f * fill;
  std::vector<float> angles{start};
  for (float corner : {45.f, -45.f, -135.f, -225.f})
    if (corner < start && corner > end) angles.push_back(corner);
  angles.push_back(end);
  const Affine2 m = obj.worldMatrix();
  auto vertex = [&](float u, float v) {
    const Vec2 local{r.x + u * r.w, r.y + v * r.h};
    return MeshVertex{space.point(m.apply(local)), {u, 1 - v}, color};
  };
  auto rim = [&](float deg) {
    const float rad = deg / kDegrees;
    const float dx = std::cos(rad), dy = std::sin(rad);
    const float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return vertex(0.5f + dx * t, 0.5f + dy * t);
  };
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::Triangles;
  cmd.picture = pic;
  cmd.pictureVersion = pic ? pic->version : 0;
  cmd.color = color;
  const MeshVertex centre = vertex(0.5f, 0.5f);
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    cmd.vertices.push_back(centre);
    cmd.vertices.push_back(rim(angles[i]));
    cmd.vertices.push_back(rim(angles[i + 1]));
  }
  commands_.push_back(std::move(cmd));
}

DrawList::TextLines DrawList::layOut(const std::string& text, int pixels, float maxWidth, bool bold) {
  TextLines out;
  auto add = [&](std::string line) {
    PictureRef pic = text_.line(line, pixels, bold);
    out.widest = std::max(out.widest, pic ? float(pic->width) : 0.f);
    out.total += pic ? float(pic->height) : float(pixels);
    out.parts.push_back(std::move(line));
    out.pictures.push_back(std::move(pic));
  };
  auto width = [&](const std::string& line) {
    PictureRef pic = text_.line(line, pixels, bold);
    return pic ? float(pic->width) : 0.f;
  };
  for (std::size_t from = 0;;) {
    const std::size_t nl = text.find('\n', from);
    const std::string paragraph = text.substr(from, nl == std::string::npos ? std::string::npos : nl - from);
    if (maxWidth <= 0 || width(paragraph) <= maxWidth) {
      add(paragraph);
    } else {
      // Greedy: as many words on a line as fit; a single word wider than the
      // line stays whole (the caller shrinks it).
      std::string line;
      for (std::size_t w = 0; w <= paragraph.size();) {
        std::size_t sp = paragraph.find(' ', w);
        if (sp == std::string::npos) sp = paragraph.size();
        const std::string word = paragraph.substr(w, sp - w);
        w = sp + 1;
        if (word.empty()) continue;
        std::string longer = line.empty() ? word : line + ' ' + word;
        if (!line.empty() && width(longer) > maxWidth) {
          add(line);
          line = word;
        } else {
          line = std::move(longer);
        }
      }
      add(line);
    }
    if (nl == std::string::npos) break;
    from = nl + 1;
  }
  return out;
}

void DrawList::addText(const SceneObject& obj, const std::string& text, int fontSize, int align, Color color,
                       Color outline, float alpha, const Space& space, bool bold) {
  if (text.empty() || color.a * alpha <= 0 || fontSize <= 0) return;
  const Rect r = obj.localRect();
  const Affine2 m = obj.worldMatrix();
  // Screen pixels per local unit, measured along the rectangle's y axis.
  const float unit = length(space.vector(m.applyVector({0, 1})));
  if (unit <= 0) return;
  const float wanted = float(fontSize) * unit;
  const int pixels = std::clamp(int(std::lround(wanted)), kMinTextPixels, kMaxTextPixels);
  const float grow = wanted / float(pixels);

  // Lay the text out as written, and again wrapped at spaces to the
  // rectangle's width; the wrapped form wins only where it lets the letters
  // stay larger (a long question in a tall dialog), never where it would
  // shrink a caption that fits on one line.
  const float maxWidth = r.w > 0 ? r.w * unit / grow : 0;
  TextLines asWritten = layOut(text, pixels, 0, bold);
  float fit = grow;
  if (r.w > 0 && asWritten.widest * grow > r.w * unit) fit = r.w * unit / asWritten.widest;
  TextLines* chosen = &asWritten;
  TextLines wrapped;
  if (fit < grow && r.h > 0 && text.find(' ') != std::string::npos) {
    wrapped = layOut(text, pixels, maxWidth, bold);
    float wrappedFit = grow;
    if (wrapped.widest * wrappedFit > r.w * unit) wrappedFit = r.w * unit / wrapped.widest;
    if (wrapped.total * wrappedFit > r.h * unit) wrappedFit = r.h * unit / wrapped.total;
    if (wrappedFit > fit) {
      fit = wrappedFit;
      chosen = &wrapped;
    }
  }
  const std::vector<std::string>& parts = chosen->parts;
  const std::vector<PictureRef>& lines = chosen->pictures;
  const float total = chosen->total;
  const float k = fit / unit;  // local units per picture pixel
  const int ring = outline.a > 0 ? std::max(1, int(std::lround(float(pixels) / 18.f))) : 0;

  float top = r.center().y + total * k / 2;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const PictureRef& pic = lines[i];
    const float lh = (pic ? float(pic->height) : float(pixels)) * k;
    if (pic) {
      const float lw = float(pic->width) * k;
      float cx = r.center().x;
      if (align == int(TextAlign::Left))
        cx = r.x + lw / 2;
      else if (align == int(TextAlign::Right))
        cx = r.x + r.w - lw / 2;
      const Vec2 c = m.apply({cx, top - lh / 2});
      if (ring > 0) {
        PictureRef both = text_.outlined(parts[i], pixels, color, outline, ring, bold);
        addQuad(both, Color{1, 1, 1, alpha}, c, m.applyVector({float(both->width) * k, 0}),
                m.applyVector({0, float(both->height) * k}), space, 0, 0, float(both->width),
                float(both->height));
      } else {
        addQuad(pic, tinted(color, alpha), c, m.applyVector({lw, 0}), m.applyVector({0, lh}), space, 0, 0,
                float(pic->width), float(pic->height));
      }
    }
    top -= lh;
  }
}

}  // namespace wumbly
