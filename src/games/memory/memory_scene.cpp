#include "games/memory/memory_scene.h"

#include "assets/drawing_kit.h"
#include "games/kit/game_scene.h"
#include "games/memory/game2_memory.h"
#include "games/memory/memory_card.h"
#include "games/memory/memory_icon.h"
#include "games/memory/memory_pictures.h"
#include "platform/audio/sound_player.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/services/resources.h"
#include "platform/ui/ui.h"

namespace wumbly {

namespace {

// Room on the left for the back button, as much on the right so the cards
// sit in the middle of the screen, and a margin above and below.
constexpr float kBoardLeft = 210, kBoardRight = 210, kBoardTop = 50, kBoardBottom = 50;

void buildMemoryScene(Engine& e) {
  GameScene scene = beginGameScene(e);
  SceneObject& canvas = *scene.canvas;

  // The cards are laid out from the board's lower-left corner.
  SceneObject& board = e.create("board", &canvas);
  RectTransform& br = board.rect();
  br.stretch();
  br.pivot = {0, 0};
  br.sizeDelta = {-(kBoardLeft + kBoardRight), -(kBoardTop + kBoardBottom)};
  br.anchoredPosition = {kBoardLeft, kBoardBottom};

  SceneObject& card = addMemoryCard(e, canvas, "prefabCarta");
  SceneObject& winLayer = *finishGameScene(e, scene);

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

const GameModule& memoryGame() {
  static const GameModule module = [] {
    MenuEntry slot =
        menuSlot(2, "Game2_Memory", {"Memory", "Memoria", "Memória"}, kit::palette::orange, drawMemoryIcon);
    slot.keepsOrientation = true;
    return GameModule{{{slot, buildMemoryScene}}, addMemoryAssets, {}};
  }();
  return module;
}

}  // namespace wumbly
