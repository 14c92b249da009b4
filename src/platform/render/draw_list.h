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
#include <cstdint>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/draw_command.h"
#include "platform/render/picture.h"
#include "platform/render/text_cache.h"

namespace wumbly {

class Engine;
class SceneObject;
class Component;
class TextRasterizer;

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
  // The list built before this one (what the last frame drew), its
  // background, and how many lists were built: what the compositor compares
  // to find what changed (compose/changed_areas.h).
  const std::vector<DrawCommand>& previous() const { return previous_; }
  Color previousBackground() const { return previousBackground_; }
  long built() const { return built_; }
  // The colour the canvas is cleared with: the main camera's background.
  Color background() const { return background_; }
  TextCache& textCache() { return text_; }
  const TextCache& textCache() const { return text_; }

 private:
  struct Space;  // how world units map to canvas pixels
  // What a component is to the list: which drawn kind, and whether it makes
  // its object a canvas. Known per concrete type, so a frame asks each of a
  // scene's few hundred components one table lookup, not a chain of casts
  // (the casts were a tenth of a painting frame, most of them failing on
  // components that draw nothing).
  enum class Drawn : std::uint8_t { Nothing, Image, RawImage, Text, Sprite, Line, Particles };
  struct Role {
    Drawn drawn = Drawn::Nothing;
    bool canvas = false;
  };
  Role role(const Component& c);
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
  // Places `cmd` as the quad of a picture centred at `centreWorld` with the
  // given axes: its centre, size, turn and mirroring on the screen. False for
  // a quad of no size.
  static bool placeQuad(DrawCommand& cmd, Vec2 centreWorld, Vec2 axisX, Vec2 axisY, const Space& space);
  void addRadial(const SceneObject& obj, const PictureRef& pic, Color color, Rect local, float fill,
                 const Space& space);

  TextCache text_;
  std::unordered_map<const std::type_info*, Role> roles_;
  std::vector<DrawCommand> commands_;
  std::vector<DrawCommand> previous_;  // holds its pictures, so their addresses stay theirs
  Color background_, previousBackground_;
  long built_ = 0;
  int screenH_ = 0;
};

}  // namespace wumbly
