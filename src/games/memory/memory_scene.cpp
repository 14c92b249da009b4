#include "games/memory/memory_scene.h"

#include "assets/memory_pictures.h"
#include "games/memory/game2_memory.h"
#include "games/memory/memory_card.h"
#include "platform/canvas_fit.h"
#include "platform/engine.h"
#include "platform/sound_player.h"
#include "platform/ui.h"
#include "round/win_layer.h"
#include "shell/exit.h"

namespace wumbly {

namespace {

// Room on the left for the back button, as much on the right so the cards
// sit in the middle of the screen, and a margin above and below.
constexpr float kBoardLeft = 210, kBoardRight = 210, kBoardTop = 50, kBoardBottom = 50;

void addBackButton(Engine& e, SceneObject& canvas) {
  SceneObject& b = e.create("btnBack", &canvas);
  RectTransform& r = b.rect();
  r.anchorAt({0, 1});
  r.pivot = {0, 1};
  r.anchoredPosition = {30, -30};
  r.sizeDelta = {150, 150};
  Image& face = b.add<Image>();
  face.sprite = e.resources().picture("ui/button_round");
  SceneObject& icon = e.create("Icon", &b);
  icon.rect().stretch();
  icon.rect().sizeDelta = {-40, -40};
  Image& arrow = icon.add<Image>();
  arrow.sprite = e.resources().picture("ui/back");
  arrow.preserveAspect = true;
  arrow.raycastTarget = false;
  // The shell's exit button, to the main menu.
  Exit& exit = b.add<Exit>();
  b.add<Button>().addClick([&exit] { exit.onTouchExit(); });
}

void buildMemoryScene(Engine& e) {
  SceneObject& canvas = e.create("Canvas");
  canvas.add<Canvas>();
  // The whole board stays on screen on a tablet or a long phone too.
  canvas.add<CanvasFit>();

  SceneObject& bg = e.create("Background", &canvas);
  bg.rect().stretch();
  Image& bgImage = bg.add<Image>();
  bgImage.sprite = e.resources().picture("ui/background_game");
  bgImage.raycastTarget = false;

  // The cards are laid out from the board's lower-left corner.
  SceneObject& board = e.create("board", &canvas);
  RectTransform& br = board.rect();
  br.stretch();
  br.pivot = {0, 0};
  br.sizeDelta = {-(kBoardLeft + kBoardRight), -(kBoardTop + kBoardBottom)};
  br.anchoredPosition = {kBoardLeft, kBoardBottom};

  SceneObject& card = addMemoryCard(e, canvas, "prefabCarta");
  addBackButton(e, canvas);
  SceneObject& winLayer = addWinLayer(e, canvas);

  SceneObject& game = e.create("Game2_Memory");
  game.add<SoundPlayer>();
  auto& memory = game.add<Game2_Memory>();
  memory.prefabCarta = &card;
  memory.board = &board;
  memory.WinLayer = &winLayer;
  for (const std::string& name : memoryPictureNames())
    memory.texturasCartas.push_back(e.resources().picture(name));
  memory.soundTouchCarta = e.resources().clip("sfx/card_turn");
  memory.soundAcierto = e.resources().clip("sfx/right");
  memory.soundFallo = e.resources().clip("sfx/wrong");
}

}  // namespace

void addMemoryScene(SceneManager& scenes) {
  scenes.add("Game2_Memory", buildMemoryScene);
}

}  // namespace wumbly
