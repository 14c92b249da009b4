#pragma once
// Memory cards: a grid of face-down cards hiding pairs of pictures. Two cards
// are turned at a time; a pair with equal picture names stays open, any other
// pair closes again, and the last pair opens the win layer.
#include <string>
#include <vector>

#include "games/memory/memory_levels.h"
#include "platform/audio/sound_clip.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/picture.h"

namespace wumbly {

class SceneObject;
class SoundPlayer;

class Game2_Memory : public ComponentOf<Game2_Memory> {
 public:
  // The board's size, taken from the level table (memory_levels.h) as the
  // game starts; until then the board a difficulty no row names plays.
  int COLS = kMemoryOtherLevel.columns;
  int ROWS = kMemoryOtherLevel.rows;
  // Set by the scene.
  SceneObject* prefabCarta = nullptr;  // the card template, copied once per card
  SceneObject* board = nullptr;        // the rectangle the cards are laid out in
  std::vector<PictureRef> texturasCartas;
  SceneObject* WinLayer = nullptr;
  SoundClip soundTouchCarta;
  SoundClip soundAcierto;
  SoundClip soundFallo;

  // The press handler of the lid of card `numCarta`.
  void onClickCarta(int numCarta);

  Routine animacionAcierto(float time);
  Routine animacionFallo(float time);
  Routine resumeGame(float time);
  Routine openWinLayer(float time);

  // Read-only views for the scene's tools and tests.
  const std::vector<SceneObject*>& cards() const { return listaCartas; }
  bool stopped() const { return STOP_GAME; }
  int pairsFound() const { return ACIERTOS; }
  int pairsToWin() const { return ACIERTO_TO_WIN; }
  // The picture name card `numCarta` shows.
  static const std::string& pictureOf(const SceneObject& card);

 protected:
  void start() override;
  // A turned screen gives the board a new shape: the cards take their places
  // on it again, each keeping its picture and whether it is open.
  void update() override;

 private:
  void init();
  void createBoard();
  // Sizes and places the cards on the board as it is now.
  void placeCards();
  void play(int numCarta, const char* part, const char* state);

  bool STOP_GAME = false;
  int ACIERTOS = 0;
  int ACIERTO_TO_WIN = 0;
  int numTouch = 0;
  std::string nameTouch[2] = {"", ""};
  int posTapa[2] = {-1, -1};
  std::vector<SceneObject*> listaCartas;
  SoundPlayer* audioSrc = nullptr;
  Vec2 placedOn_;  // the board's size the cards were placed for
};

}  // namespace wumbly
