#pragma once
// The touch-painting component: a colouring page shown by the sprite
// renderer on its object (in the world, so the camera can zoom and pan it),
// painted by one finger with the current tool, colour and brush size. The
// renderer shows the paint; a child object (kOutlineLayer) the page's
// outline over it, with the same size and order.
//
// Every press on the page is a stroke of its own, painted through every
// sample the finger gave between frames, however the presses follow one
// another (a lift and the next press in one frame are two strokes, not a
// pinch). Only two fingers down together for kGestureSeconds make a gesture
// for the camera: the stroke in progress is then taken back and nothing is
// painted until every finger has lifted. A second finger that lifts sooner
// paints what it touched. Touches that land on a UI element are the UI's.
//
// After every frame in which paint reached a region of the page, the
// area-painted listeners hear the region's area, how much of it is painted,
// the painted share in percent and the world point painted last.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/paint/paint_surface.h"
#include "platform/render/picture.h"

namespace wumbly {

class SpriteRenderer;

enum class PaintTool { Brush, Fill, Eraser, Stamp };

class PaintingCanvas : public Component {
 public:
  using AreaPainted =
      std::function<void(int fullArea, int filledArea, float percentageFilled, Vec3 worldPoint)>;

  // Settings, taken when the component wakes.
  int canvasWidth = 1920, canvasHeight = 1080;
  Rgba8 paper{255, 255, 255, 255};
  std::vector<Rgba8> palette = defaultPalette();
  // Brush radii in canvas pixels, small to large.
  std::vector<float> brushSizes{7, 16, 34};
  // The stamp tool's stickers by picture name, each fetched from the
  // resources when it is shown or pressed (not all held for a tool a child
  // may never pick); a sticker's longer side is this many brush radii.
  std::vector<std::string> stickers;
  float stickerScale = 7;
  // Heard when a tool puts something on the page: a stroke's press, a fill, a stamp.
  std::function<void(PaintTool)> onToolUsed;
  // Two fingers down together this long (real seconds) are a gesture, not paint.
  static constexpr double kGestureSeconds = 0.1;
  // The child object that draws the page's outline over the paint.
  static constexpr const char* kOutlineLayer = "Outline";

  static std::vector<Rgba8> defaultPalette();
  // The canvas the app paints on now: the first active one in the scene.
  static PaintingCanvas* current(Engine& engine);

  std::unique_ptr<Component> clone() const override;

  PaintTool tool() const { return tool_; }
  void setTool(PaintTool t) { tool_ = t; }
  int colourIndex() const { return colour_; }
  void setColourIndex(int i);
  int brushSize() const { return brush_; }
  void setBrushSize(int i);
  // The colour the brush and the fill put down now.
  Rgba8 currentColor() const;

  // A new page to colour (null: blank paper). Forgets the undo steps.
  void setPage(PictureRef outline);
  bool undo();
  bool redo();
  void clear();
  int stickerIndex() const { return sticker_; }
  void setStickerIndex(int i);
  // The sticker the stamp presses now; null when there is none.
  PictureRef sticker();
  // Two fingers are moving the view: the camera's turn, not the paint's.
  bool gesture() const { return gesture_; }

  void addAreaPaintedListener(AreaPainted listener) { listeners_.push_back(std::move(listener)); }

  // The picture as it looks now: paint under the outline, at canvas size.
  // Mode 0 is the page with its outline; mode 1 the paint alone.
  PictureRef screenshot(int mode = 0);

  // Canvas pixel (top-left origin) under a screen point, through the main
  // camera; false when the point is off the page.
  bool canvasPoint(Vec2 screen, Vec2& pixel) const;
  Vec3 worldPoint(Vec2 pixel) const;

  PaintSurface& surface();

 protected:
  void awake() override;
  void update() override;
  void onDisable() override;

 private:
  // A finger on the page: painting, or held back while another paints
  // (its samples kept until it is known to be no gesture).
  struct Finger {
    int id = 0;
    double since = 0;
    bool painting = false;
    Vec2 last;
    std::vector<Vec2> held;
  };
  void paintTouch();
  void press(Finger& f, Vec2 at);
  void follow(Finger& f, const std::vector<Vec2>& screenPoints);
  void paintTo(Finger& f, Vec2 pixel);
  float radius() const;
  void endStroke();
  void reportAreas();
  void show();

  std::unique_ptr<PaintSurface> surface_;
  SpriteRenderer* renderer_ = nullptr;
  PaintTool tool_ = PaintTool::Brush;
  int colour_ = 0;
  int brush_ = 1;
  std::vector<AreaPainted> listeners_;

  int sticker_ = 0;
  std::vector<Finger> fingers_;
  bool gesture_ = false;
  bool stroking_ = false;  // a step is open for the strokes in progress
  Vec3 lastWorld_;
};

}  // namespace wumbly
