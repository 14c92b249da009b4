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

}  // namespace

// Lower-left canvas pixels = world * scale + offset; the list itself holds
// top-left pixels, as the screen and screenshots do.
struct DrawList::Space {
  float scale = 1;
  Vec2 offset;
  float height = 0;
  Vec2 point(Vec2 world) const { return {world.x * scale + offset.x, height - (world.y * scale + offset.y)}; }
  Vec2 vector(Vec2 world) const { return {world.x * scale, -world.y * scale}; }
};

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
    // The object's first canvas that is not destroyed decides, as get<Canvas>() finds it.
    for (auto& c : obj.components())
      if (!c->destroyed() && role(*c).canvas) {
        if (const auto& canvas = static_cast<const Canvas&>(*c); canvas.enabled()) {
          layers.push_back({canvas.sortingOrder, &obj, nullptr, alpha});
          return;
        }
        break;
      }
    for (auto& c : obj.components()) {
      if (c->destroyed() || !c->enabled()) continue;
      switch (role(*c).drawn) {
        case Drawn::Sprite:
          layers.push_back({static_cast<const SpriteRenderer&>(*c).sortingOrder, nullptr, c.get(), alpha});
          break;
        case Drawn::Line:
          layers.push_back({static_cast<const LineRenderer&>(*c).sortingOrder, nullptr, c.get(), alpha});
          break;
        case Drawn::Particles:
          layers.push_back({static_cast<const ParticleSystem&>(*c).sortingOrder, nullptr, c.get(), alpha});
          break;
        default:
          break;
      }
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

DrawList::Role DrawList::role(const Component& c) {
  const std::type_info* type = &typeid(c);
  if (const auto it = roles_.find(type); it != roles_.end()) return it->second;
  // In the order drawComponent always asked: a type that is two of these draws as the first.
  Role r;
  r.canvas = dynamic_cast<const Canvas*>(&c) != nullptr;
  if (dynamic_cast<const Image*>(&c))
    r.drawn = Drawn::Image;
  else if (dynamic_cast<const RawImage*>(&c))
    r.drawn = Drawn::RawImage;
  else if (dynamic_cast<const Text*>(&c))
    r.drawn = Drawn::Text;
  else if (dynamic_cast<const SpriteRenderer*>(&c))
    r.drawn = Drawn::Sprite;
  else if (dynamic_cast<const LineRenderer*>(&c))
    r.drawn = Drawn::Line;
  else if (dynamic_cast<const ParticleSystem*>(&c))
    r.drawn = Drawn::Particles;
  roles_.emplace(type, r);
  return r;
}

void DrawList::drawComponent(const SceneObject& obj, const Component& component, float alpha,
                             const Space& space) {
  const Drawn drawn = role(component).drawn;
  if (drawn == Drawn::Nothing) return;
  {
    const Component* comp = &component;
    if (auto* img = drawn == Drawn::Image ? static_cast<const Image*>(comp) : nullptr) {
      addImage(obj, img->sprite, tinted(img->color, alpha), img->preserveAspect,
               img->type == ImageType::Filled, int(img->fillMethod), img->fillAmount(), space,
               img->coverAndCrop);
    } else if (auto* raw = drawn == Drawn::RawImage ? static_cast<const RawImage*>(comp) : nullptr) {
      addImage(obj, raw->texture, tinted(raw->color, alpha), false, false, 0, 1, space);
    } else if (auto* text = drawn == Drawn::Text ? static_cast<const Text*>(comp) : nullptr) {
      addText(obj, text->text, text->fontSize, int(text->align), text->color, text->outline, alpha, space,
              text->bold);
    } else if (auto* s = drawn == Drawn::Sprite ? static_cast<const SpriteRenderer*>(comp) : nullptr) {
      if (!s->sprite) return;
      const Affine2 m = obj.worldMatrix();
      const float w = s->sprite->width / s->pixelsPerUnit, h = s->sprite->height / s->pixelsPerUnit;
      addQuad(s->sprite, tinted(s->color, alpha), m.apply({0, 0}), m.applyVector({w, 0}),
              m.applyVector({0, h}), space, 0, 0, float(s->sprite->width), float(s->sprite->height));
    } else if (auto* line = drawn == Drawn::Line ? static_cast<const LineRenderer*>(comp) : nullptr) {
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
    } else if (auto* ps = drawn == Drawn::Particles ? static_cast<const ParticleSystem*>(comp) : nullptr) {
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

bool DrawList::placeQuad(DrawCommand& cmd, Vec2 centreWorld, Vec2 axisX, Vec2 axisY, const Space& space) {
  const Vec2 ax = space.vector(axisX), ay = space.vector(axisY);
  const float w = length(ax), h = length(ay);
  if (w <= 0 || h <= 0) return false;
  cmd.centre = space.point(centreWorld);
  cmd.size = {w, h};
  // On the screen (y down) the x axis's direction is the clockwise angle.
  cmd.angle = std::atan2(ax.y, ax.x) * kDegrees;
  if (std::fabs(cmd.angle) < 1e-3f) cmd.angle = 0;
  // Screen axes with y down: a picture drawn the right way round has
  // ax x ay < 0 (ay points up the screen). A positive cross means a mirror.
  cmd.flip = ax.x * ay.y - ax.y * ay.x > 0;
  return true;
}

void DrawList::addQuad(const PictureRef& pic, Color color, Vec2 centreWorld, Vec2 axisX, Vec2 axisY,
                       const Space& space, float srcX, float srcY, float srcW, float srcH) {
  if (color.a <= 0) return;
  DrawCommand cmd;
  if (!placeQuad(cmd, centreWorld, axisX, axisY, space)) return;
  cmd.picture = pic;
  cmd.pictureVersion = pic ? pic->version : 0;
  cmd.color = color;
  cmd.srcX = srcX;
  cmd.srcY = srcY;
  cmd.srcW = srcW;
  cmd.srcH = srcH;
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
  // The whole picture's quad too: a software target draws the fan as that
  // quad's bake, only where the sweep has reached.
  if (pic && placeQuad(cmd, m.apply(r.center()), m.applyVector({r.w, 0}), m.applyVector({0, r.h}), space)) {
    cmd.srcW = float(pic->width);
    cmd.srcH = float(pic->height);
  }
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
