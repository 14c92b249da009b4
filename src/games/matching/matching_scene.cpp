#include "games/matching/matching_scene.h"

#include <algorithm>

#include "assets/drawing_kit.h"
#include "games/kit/canvas_line_width.h"
#include "games/kit/game_scene.h"
#include "games/kit/pixel_camera.h"
#include "games/kit/progress_bar.h"
#include "games/matching/game9_relacionar.h"
#include "games/matching/matching_icon.h"
#include "games/matching/matching_pictures.h"
#include "platform/audio/sound_player.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/physics/colliders.h"
#include "platform/render/render_components.h"
#include "platform/services/resources.h"
#include "platform/ui/ui.h"
#include "round/touch_script.h"

namespace wumbly {

namespace {

// Room above for the back button and the bar, and a margin below.
constexpr float kTopRoom = 200, kBottomRoom = 40;
constexpr float kPlateGrow = 1.16f;  // the plate shows a rim around the picture

// Where the six pieces go on a canvas of `canvas` layout units: two columns
// far enough apart that a line between them is a real stroke, three rows.
struct Layout {
  float piece;       // edge of a piece's square
  float columnX[2];  // left, right centres
  float rowY[3];     // top to bottom centres
};

Layout layout(Vec2 canvas) {
  Layout l;
  const float room = canvas.y - kTopRoom - kBottomRoom;
  l.piece = std::min({canvas.x * 0.22f, room / 3 * 0.8f, 420.f});
  const float step = std::min(room / 3, l.piece * 1.75f);
  const float middle = kBottomRoom + room / 2;
  for (int i = 0; i < 3; ++i) l.rowY[i] = middle + (1 - i) * step;
  const float apart = std::min(canvas.x * 0.27f, 560.f);
  l.columnX[0] = canvas.x / 2 - apart;
  l.columnX[1] = canvas.x / 2 + apart;
  return l;
}

SceneObject& square(Engine& e, const std::string& name, SceneObject& parent, Vec2 centre, float side) {
  SceneObject& o = e.create(name, &parent);
  RectTransform& r = o.rect();
  r.anchorAt({0, 0});
  r.pivot = {0.5f, 0.5f};
  r.anchoredPosition = centre;
  r.sizeDelta = {side, side};
  return o;
}

// A column spans the canvas; its pieces are placed in canvas units from its lower-left corner.
SceneObject& column(Engine& e, const std::string& name, SceneObject& canvas, const Layout& l, int side) {
  SceneObject& col = e.create(name, &canvas);
  RectTransform& r = col.rect();
  r.stretch();
  for (int i = 0; i < 3; ++i) {
    // Named by the game when it lays out a board.
    SceneObject& piece = square(e, "Pieza", col, {l.columnX[side], l.rowY[i]}, l.piece);
    Image& img = piece.add<Image>();
    img.preserveAspect = true;
    img.raycastTarget = false;
    // The whole plate takes the finger, not only the picture.
    piece.add<BoxCollider>().size = {l.piece * kPlateGrow, l.piece * kPlateGrow};
  }
  return col;
}

void buildMatchingScene(Engine& e) {
  GameScene scene = beginGameScene(e);
  SceneObject& canvas = *scene.canvas;
  const Layout l = layout(canvas.rectSize());

  Image& progress = addProgressBar(e, canvas);

  SceneObject& plates = e.create("Platos", &canvas);
  plates.rect().stretch();
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < 3; ++i) {
      SceneObject& plate = square(e, "Plato", plates, {l.columnX[side], l.rowY[i]}, l.piece * kPlateGrow);
      Image& img = plate.add<Image>();
      img.sprite = e.resources().picture("matching/plate");
      img.raycastTarget = false;
    }

  // The lines run over the plates and under the pictures, so a joined pair
  // reads as one stroke from picture to picture. Each has its own colour.
  const Color colours[3] = {Color::rgb255(58, 134, 255), Color::rgb255(255, 140, 0),
                            Color::rgb255(46, 170, 90)};
  std::array<LineRenderer*, 3> lines{};
  for (int k = 0; k < 3; ++k) {
    SceneObject& o = e.create("lineRenderer" + std::to_string(k + 1), &canvas);
    LineRenderer& line = o.add<LineRenderer>();
    line.positions = {Vec3{0, 0, Game9_Relacionar::kRestZ}, Vec3{0, 0, Game9_Relacionar::kRestZ}};
    line.color = colours[k];
    o.add<CanvasLineWidth>().referenceWidth = 20;
    lines[k] = &line;
  }

  SceneObject& left = column(e, "_zona_left", canvas, l, 0);
  SceneObject& right = column(e, "_zona_right", canvas, l, 1);

  SceneObject& winLayer = *finishGameScene(e, scene);

  addPixelCamera(e);
  e.create("TouchScript").add<TouchScript>();

  SceneObject& game = e.create("Game9_Relacionar");
  game.add<SoundPlayer>();
  auto& matching = game.add<Game9_Relacionar>();
  matching.WinLayer = &winLayer;
  matching.progress = &progress;
  for (const std::string& name : matchingPictureNames())
    matching._imatges.push_back(e.resources().picture(name));
  matching._zona_left = &left;
  matching._zona_right = &right;
  matching.lineRenderer = lines;
  matching.soundTouch = e.resources().clip("sfx/touch");
  matching.soundAcierto = e.resources().clip("sfx/right");
  matching.soundFallo = e.resources().clip("sfx/wrong");
  matching.soundComplete = e.resources().clip("sfx/complete");
}

}  // namespace

const GameModule& matchingGame() {
  static const GameModule module{
      {{menuSlot(9, "Game9_Relacionar", {"Match", "Unir", "Ligar"}, kit::palette::red, drawMatchingIcon),
        buildMatchingScene}},
      addMatchingAssets,
      {GAME9_RELACIONAR}};
  return module;
}

}  // namespace wumbly
