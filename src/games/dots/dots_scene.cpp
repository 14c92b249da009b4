/*
 * Builds the connect-the-dots scene and describes the game to the app through dotsGame(). The
 * builder reserves a square on the canvas, stacks the two pictures, the line and the board for the
 * dots in it, and adds a help button in the top right corner. It then creates the game component
 * and hands it pointers to these objects, so the component drives objects it did not create. Which
 * picture and which dots are shown is decided later by the component, not here.
 */
#include "games/dots/dots_scene.h"

#include <algorithm>

#include "assets/drawing_kit.h"
#include "games/dots/dots_assets.h"
#include "games/dots/dots_icon.h"
#include "games/dots/game12_dots.h"
#include "games/kit/canvas_line_width.h"
#include "games/kit/game_scene.h"
#include "games/kit/pixel_camera.h"
#include "games/kit/progress_bar.h"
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

// Room on both sides for the back and help buttons, and above for the bar.
constexpr float kSideRoom = 250, kTopRoom = 220, kBottomRoom = 40;
constexpr float kHelpSize = 150;

// A square in the middle of the room left on the canvas (layout units).
struct PictureBox {
  Vec2 centre;
  float side;
};

// The side is the smaller of the free width and free height. A 1920 x 1080 canvas gives min(1920 -
// 500, 1080 - 260) = 820, centred at (960, 450); an upright 1080 x 1920 one gives min(1080 - 80,
// 1920 - 260) = 1000.
PictureBox pictureBox(Vec2 canvas) {
  // Upright, the buttons sit above the picture: it may take the whole width.
  const float sideRoom = canvas.y > canvas.x ? kBottomRoom : kSideRoom;
  const float side = std::min(canvas.x - 2 * sideRoom, canvas.y - kTopRoom - kBottomRoom);
  return {{canvas.x / 2, kBottomRoom + (canvas.y - kTopRoom - kBottomRoom) / 2}, side};
}

// Anchoring at the corner (0, 0) with a central pivot lets box.centre serve directly as the
// position. The pictures and the board share this placement, which keeps the dots over the
// outline.
SceneObject& boxed(Engine& e, const std::string& name, SceneObject& canvas, const PictureBox& box) {
  SceneObject& o = e.create(name, &canvas);
  RectTransform& r = o.rect();
  r.anchorAt({0, 0});
  r.pivot = {0.5f, 0.5f};
  r.anchoredPosition = box.centre;
  r.sizeDelta = {box.side, box.side};
  return o;
}

// No sprite is set here: loadLevel() puts one in for the current level.
Image& picture(SceneObject& o) {
  Image& img = o.add<Image>();
  img.raycastTarget = false;
  img.preserveAspect = true;
  return img;
}

void buildDotsScene(Engine& e) {
  GameScene scene = beginGameScene(e);
  SceneObject& canvas = *scene.canvas;
  const PictureBox box = pictureBox(canvas.rectSize());

  Image& progress = addProgressBar(e, canvas);
  Image& muted = picture(boxed(e, "imatgeSordo", canvas, box));
  Image& full = picture(boxed(e, "imatge", canvas, box));

  // The line lies over the pictures and under the dots still to reach.
  SceneObject& lineObject = e.create("lineRenderer", &canvas);
  LineRenderer& line = lineObject.add<LineRenderer>();
  // Two points are the least the game works with: the first dot and the free end.
  line.setPositionCount(2);
  line.loop = false;
  line.color = Color::rgb255(43, 45, 66);
  lineObject.add<CanvasLineWidth>().referenceWidth = 16;

  SceneObject& board = boxed(e, "board", canvas, box);

  SceneObject& help = e.create("btnHelp", &canvas);
  RectTransform& hr = help.rect();
  hr.anchorAt({1, 1});
  hr.pivot = {1, 1};
  hr.anchoredPosition = {-30, -30};
  hr.sizeDelta = {kHelpSize, kHelpSize};
  help.add<Image>().sprite = e.resources().picture("ui/button_round");
  SceneObject& icon = e.create("Icon", &help);
  icon.rect().stretch();
  icon.rect().sizeDelta = {-36, -36};
  Image& bulb = icon.add<Image>();
  bulb.sprite = e.resources().picture("dots/help");
  bulb.preserveAspect = true;
  bulb.raycastTarget = false;
  // The pivot is the corner: the collider sits over the button's square.
  BoxCollider& helpCollider = help.add<BoxCollider>();
  helpCollider.size = {kHelpSize, kHelpSize};
  helpCollider.offset = {-kHelpSize / 2, -kHelpSize / 2};
  Button& helpButton = help.add<Button>();

  SceneObject& winLayer = *finishGameScene(e, scene);

  addPixelCamera(e);
  e.create("TouchScript").add<TouchScript>();

  SceneObject& game = e.create("Game12_Dots");
  game.add<SoundPlayer>();
  auto& dots = game.add<Game12_Dots>();
  dots.WinLayer = &winLayer;
  dots.progress = &progress;
  // Both lists are indexed by level - 1, so they must name the levels in the same order.
  for (const std::string& name : dotsPictureNames()) dots._imatges.push_back(e.resources().picture(name));
  for (const std::string& name : dotsMutedPictureNames())
    dots._imatgesSordos.push_back(e.resources().picture(name));
  dots.btnHelp = &help;
  dots.board = &board;
  dots.imatge = &full;
  dots.imatgeSordo = &muted;
  dots.btnHelpCollider = &helpCollider;
  dots.lineRenderer = &line;
  dots.soundComplete = e.resources().clip("sfx/complete");
  // Capturing the reference refers to the component itself, not to this function's local name, so
  // the click still works after the builder returns.
  helpButton.addClick([&dots] { dots.activeHelp(); });
}

}  // namespace

const GameModule& dotsGame() {
  static const GameModule module{
      {{menuSlot(12, "Game12_Dots", {"Dots", "Puntos", "Pontos"}, kit::hex(0x6C63FF), drawDotsIcon),
        buildDotsScene}},
      addDotsAssets,
      {GAME12_DOTS}};
  return module;
}

}  // namespace wumbly
