#pragma once
// Where the paint game's controls go for the screen's shape, and the room
// left to the page. Two arrangements, and the one that shows the larger page
// wins: columns at the sides (tools left, saving, pages and sizes right) with
// the palette below, for a wide screen; rows above the page and the palette
// below it, the page the screen's full width, for a tablet or a phone held
// upright. Every control is at least the kit's minimum target size.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wumbly {

class Game4_Paint;
class SceneObject;

// Rectangles in layout units from the canvas's upper-left corner, y down.
struct PaintLayoutPlan {
  std::vector<Rect> tools, pageButtons, swatches;
  float marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
  bool rows = false;
};

// `units`: the canvas in layout units; `minUnits`: the kit's minimum target
// size in layout units; `back`: the back button's side, in the upper-left
// corner 30 units in. The last `sizeButtons` of the page buttons are the
// brush sizes, set a little apart from the others in columns.
PaintLayoutPlan planPaintLayout(Vec2 units, float minUnits, float back, int tools, int pageButtons,
                                int sizeButtons, int swatches);

class PaintLayout : public ComponentOf<PaintLayout> {
 public:
  Game4_Paint* game = nullptr;  // takes the page's margins
  std::vector<SceneObject*> tools, pageButtons, swatches;
  int sizeButtons = 0;
  SceneObject* back = nullptr;

  void fit();

 protected:
  void start() override { fit(); }
  void update() override;

 private:
  int fittedW_ = 0, fittedH_ = 0;
};

}  // namespace wumbly
