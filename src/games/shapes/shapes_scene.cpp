/*
 * Builds the shapes game's scene and packs it with its menu slot and pictures into a module.
 * `buildShapesScene` makes the prompt and the nine buttons first, then the win layer, and last the
 * game component, which is given pointers to them all. `layOut` places prompt and board for the
 * canvas size it is passed, and is handed to a `QuizLayout` as a callback.
 */
#include "games/shapes/shapes_scene.h"

#include <algorithm>
#include <string>

#include "assets/drawing_kit.h"
#include "games/kit/game_scene.h"
#include "games/kit/quiz_layout.h"
#include "games/shapes/game5_shapes.h"
#include "games/shapes/shape_pictures.h"
#include "games/shapes/shapes_icon.h"
#include "platform/audio/sound_player.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/services/resources.h"
#include "platform/ui/ui.h"

namespace wumbly {

namespace {

// The prompt beside the board on a wide screen, above it on an upright one;
// the back button's corner (about 210 units) stays clear either way.
void layOut(Vec2 canvas, SceneObject& prompt, SceneObject& list) {
  RectTransform& pr = prompt.rect();
  RectTransform& lr = list.rect();
  pr.anchorAt({0.5f, 0.5f});
  lr.anchorAt({0.5f, 0.5f});
  if (canvas.x >= canvas.y) {
    // The height limits the cell: a canvas 1080 high allows 960 / 3 - 20 = 300, which the cap
    // brings down to 280.
    const float cell = std::min(280.f, (canvas.y - 120) / 3 - 20);
    QuizLayout::placeGrid(list, Game5_Shapes::_GAME_ELEMENTS, 3, cell, 20);
    // Read after `placeGrid`, which sizes the list; the total width below depends on it.
    const float gridW = lr.sizeDelta.x;
    const float promptSide = std::min(canvas.y * 0.5f, 520.f);
    const float total = promptSide + 120 + gridW;
    const float left = -total / 2 + 90;  // a little right of centre, away from the back button
    pr.sizeDelta = {promptSide, promptSide};
    pr.anchoredPosition = {left + promptSide / 2, 0};
    lr.anchoredPosition = {left + promptSide + 120 + gridW / 2, 0};
  } else {
    // Width and height both limit the cell here. At 1080 by 1920 the width allows about 303 and
    // the height 328, so the width decides.
    const float cell = std::min(std::min(560.f, (canvas.x - 100) / 3 - 24), (canvas.y * 0.55f) / 3 - 24);
    QuizLayout::placeGrid(list, Game5_Shapes::_GAME_ELEMENTS, 3, cell, 24);
    const float promptSide = std::min(canvas.x * 0.42f, canvas.y * 0.25f);
    const float gridH = lr.sizeDelta.y;
    const float total = promptSide + 120 + gridH;
    pr.sizeDelta = {promptSide, promptSide};
    // Prompt and board are centred as one block with 120 between them, then both moved down by 60.
    pr.anchoredPosition = {0, total / 2 - promptSide / 2 - 60};
    lr.anchoredPosition = {0, -total / 2 + gridH / 2 - 60};
  }
}

Image& filledImage(Engine& e, SceneObject& o) {
  Image& img = o.add<Image>();
  img.type = ImageType::Filled;
  img.fillMethod = FillMethod::Radial360;
  // Starts empty, so the card stays blank until the game's fill routine runs.
  img.setFillAmount(0);
  img.preserveAspect = true;
  img.raycastTarget = false;
  (void)e;
  return img;
}

void buildShapesScene(Engine& e) {
  GameScene scene = beginGameScene(e);
  SceneObject& canvas = *scene.canvas;

  // The prompt: a paper card with the back (the toy) under the front (the drawing).
  SceneObject& prompt = e.create("prompt", &canvas);
  Image& card = prompt.add<Image>();
  card.sprite = e.resources().picture("shapes/prompt_card");
  card.raycastTarget = false;
  SceneObject& back = e.create("selectedElementBack", &prompt);
  back.rect().stretch();
  back.rect().sizeDelta = {-60, -60};
  filledImage(e, back);
  SceneObject& front = e.create("selectedElement", &prompt);
  front.rect().stretch();
  front.rect().sizeDelta = {-60, -60};
  filledImage(e, front);

  SceneObject& list = e.create("touch_list", &canvas);
  std::vector<Button*> buttons;
  for (int i = 0; i < Game5_Shapes::_GAME_ELEMENTS; ++i) {
    // The names "1" to "9" are what the press handler searches for, so they must stay one above
    // the button's index. The images get their sprites when the game starts.
    SceneObject& t = e.create(std::to_string(i + 1), &list);
    Image& img = t.add<Image>();
    img.preserveAspect = true;
    buttons.push_back(&t.add<Button>());
  }

  QuizLayout& layout = canvas.add<QuizLayout>();
  // Holds references to both objects, so they must live as long as this layout does.
  layout.layout = [&prompt, &list](Vec2 size) { layOut(size, prompt, list); };

  SceneObject& winLayer = *finishGameScene(e, scene);

  SceneObject& game = e.create("Game5_Shapes");
  game.add<SoundPlayer>();
  auto& shapes = game.add<Game5_Shapes>();
  // Both lists are filled in the same order, so one shape index finds a toy and its matching
  // drawing.
  for (int i = 0; i < kShapeCount; ++i) {
    shapes._elements_texture.push_back(shapeToyPicture(i));
    shapes._elements_sprite.push_back(shapeDrawingPicture(i));
  }
  shapes.WinLayer = &winLayer;
  shapes.touch_list = &list;
  shapes.selectedElement = &front;
  shapes.selectedElementBack = &back;
  shapes.soundAcierto = e.resources().clip("sfx/right");
  shapes.soundFallo = e.resources().clip("sfx/wrong");
  shapes.soundComplete = e.resources().clip("sfx/complete");
  shapes.soundSalir = e.resources().clip("sfx/touch");
  // `i` is captured by value, so each button keeps its own index from 0 to 8.
  for (int i = 0; i < int(buttons.size()); ++i)
    buttons[size_t(i)]->addClick([&shapes, i] { shapes.onClickElement(i); });
}

}  // namespace

const GameModule& shapesGame() {
  // Built on the first call and kept, so the returned reference stays valid for later callers.
  static const GameModule module{
      {{menuSlot(5, "Game5_Shapes", {"Shapes", "Formas", "Formas"}, kit::hex(0x7BD3F7), drawShapesIcon),
        buildShapesScene}},
      addShapePictures,
      {}};
  return module;
}

}  // namespace wumbly
