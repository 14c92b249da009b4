#pragma once
// What one frame draws, as a flat list in painting order, worked out from the
// scene tree without any drawing library: the SDL renderer only executes it,
// and tests and benchmarks can look at it directly.
//
// Painting order: layers sorted by sorting order, equal orders in hierarchy
// order. Each root canvas is one layer (its whole subtree, in hierarchy
// order); each sprite, line or particle system outside a canvas is a layer of
// its own, seen through the main camera. On a canvas, world units are screen
// pixels, so renderers placed on a canvas draw in pixels.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/picture.h"

namespace wumbly {

class Engine;
class SceneObject;
class Component;
class TextRasterizer;

struct MeshVertex {
  Vec2 position;  // canvas pixels, top-left origin
  Vec2 uv;        // 0..1 of the picture, top-left origin
  Color color;
  friend bool operator==(const MeshVertex&, const MeshVertex&) = default;
};

struct DrawCommand {
  enum class Kind { Quad, Triangles };
  Kind kind = Kind::Quad;
  PictureRef picture;  // null: a plain colour
  // The picture's version when drawn: a picture painted into in place (the
  // painting canvas) is the same object with new pixels.
  std::uint64_t pictureVersion = 0;
  Color color;  // tint and alpha (Quad)
  // Quad: a picture's source rectangle (picture pixels, top-left origin)
  // drawn centred at `centre` with `size` pixels, turned clockwise by `angle`
  // degrees, mirrored vertically when `flip`.
  float srcX = 0, srcY = 0, srcW = 0, srcH = 0;
  Vec2 centre, size;
  float angle = 0;
  bool flip = false;
  // Triangles: every three vertices one triangle.
  std::vector<MeshVertex> vertices;
  // A particle system's batch: new on every frame it flies, drawn over what
  // lies still beneath it.
  bool particles = false;
  // The same picture object at the same version, drawn the same way, paints
  // the same pixels.
  friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

// A rectangle of whole canvas pixels, top-left origin.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  long area() const { return long(w) * h; }
  bool intersects(const PixelRect& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
  // The part of this rectangle inside `o` (empty when they do not meet).
  PixelRect clippedTo(const PixelRect& o) const {
    const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  }
  // This rectangle without `hole` (which lies inside it): the strips above
  // and below it, and those beside it; some may be empty.
  std::array<PixelRect, 4> around(const PixelRect& hole) const {
    const int right = hole.x + hole.w, bottom = hole.y + hole.h;
    return {{{x, y, w, hole.y - y},
             {x, bottom, w, y + h - bottom},
             {x, hole.y, hole.x - x, hole.h},
             {right, hole.y, x + w - right, hole.h}}};
  }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The pixels a command may touch: its turned quad's or its triangles' box,
// grown by a pixel or two for the renderer's rounding.
PixelRect commandBounds(const DrawCommand& cmd);

// Rendered text lines, kept while they are drawn and rebuilt only when their
// text or size changes.
class TextCache {
 public:
  explicit TextCache(TextRasterizer* rasterizer) : rasterizer_(rasterizer) {}
  // One line of white text about `pixels` high; null without a rasterizer.
  PictureRef line(const std::string& text, int pixels, bool bold = false);
  // The same line in `fill`, ringed `ring` pixels wide in `outline`: one
  // picture, so an outlined label costs one copy to draw, not nine.
  PictureRef outlined(const std::string& text, int pixels, Color fill, Color outline, int ring,
                      bool bold = false);
  // Forgets lines not drawn for a while; call once a frame.
  void endFrame();
  std::size_t size() const { return lines_.size(); }
  std::size_t rasterized() const { return rasterized_; }
  std::size_t bytes() const;

 private:
  struct Entry {
    PictureRef picture;
    long lastUsed = 0;
  };
  TextRasterizer* rasterizer_;
  std::unordered_map<std::string, Entry> lines_;
  long frame_ = 0;
  std::size_t rasterized_ = 0;
};

class DrawList {
 public:
  explicit DrawList(TextRasterizer* text = nullptr) : text_(text) {}
  // Rebuilds the list for the engine's current scene.
  void build(const Engine& engine);
  const std::vector<DrawCommand>& commands() const { return commands_; }
  // True when this list paints exactly what the one built before it did:
  // the same pictures, colours, places and background. Whatever changed in
  // the scene (a tween, an animator, a game's own update, a new text), only
  // what is drawn decides, so a still screen is found without any help
  // from the code that moves things.
  bool sameAsPrevious() const {
    return built_ > 1 && background_ == previousBackground_ && commands_ == previous_;
  }
  // Where this list paints differently from the one built before it, in
  // canvas pixels (within `screen`): the places of every command that
  // appeared, went or changed, matched in painting order, so that redrawing
  // just these rectangles over the last frame gives the whole new frame.
  // The whole screen when the background changed or there is no last frame;
  // empty when the lists are the same. Given `opaque` (what a command is
  // known to paint wholly opaque, in canvas pixels; empty when not known),
  // what an unchanged opaque picture hides of changes beneath it is left
  // out: the hills scrolling behind a still pipe.
  using OpaqueInside = std::function<PixelRect(const DrawCommand&)>;
  std::vector<PixelRect> changedAreas(PixelRect screen, const OpaqueInside& opaque = {}) const;
  // The same for any two lists over one background.
  static std::vector<PixelRect> changedAreasBetween(std::span<const DrawCommand> before,
                                                    std::span<const DrawCommand> now, PixelRect screen,
                                                    const OpaqueInside& opaque = {});
  // The colour the canvas is cleared with: the main camera's background.
  Color background() const { return background_; }
  TextCache& textCache() { return text_; }
  const TextCache& textCache() const { return text_; }

 private:
  struct Space;  // how world units map to canvas pixels
  void drawSubtree(const SceneObject& obj, float alpha, const Space& space);
  void drawComponents(const SceneObject& obj, float alpha, const Space& space);
  void drawComponent(const SceneObject& obj, const Component& c, float alpha, const Space& space);
  void addImage(const SceneObject& obj, const PictureRef& pic, Color color, bool preserveAspect, bool filled,
                int fillMethod, float fill, const Space& space, bool cover = false);
  struct TextLines {
    std::vector<std::string> parts;
    std::vector<PictureRef> pictures;
    float widest = 0, total = 0;
  };
  // Splits at line breaks and, given a width in picture pixels, wraps at spaces.
  TextLines layOut(const std::string& text, int pixels, float maxWidth, bool bold);
  void addText(const SceneObject& obj, const std::string& text, int fontSize, int align, Color color,
               Color outline, float alpha, const Space& space, bool bold);
  void addQuad(const PictureRef& pic, Color color, Vec2 centreWorld, Vec2 axisX, Vec2 axisY,
               const Space& space, float srcX, float srcY, float srcW, float srcH);
  void addRadial(const SceneObject& obj, const PictureRef& pic, Color color, Rect local, float fill,
                 const Space& space);

  TextCache text_;
  std::vector<DrawCommand> commands_;
  std::vector<DrawCommand> previous_;  // holds its pictures, so their addresses stay theirs
  Color background_, previousBackground_;
  long built_ = 0;
  int screenH_ = 0;
};

}  // namespace wumbly
