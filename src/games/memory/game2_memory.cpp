/*
 * Runs a round of the card game: start() picks the board, copies the card template and deals
 * shuffled pairs, after which lid presses drive play through onClickCarta. The first press of a
 * turn records a card and its picture name; the second locks input with STOP_GAME, compares the
 * names and starts timed routines that animate both cards, lift the lock and, after the last pair,
 * show the win layer. A card's number is its index in listaCartas, shared by the deal, the layout
 * and the press handlers. The scene's fields must be set before start() runs.
 */
#include "games/memory/game2_memory.h"

#include <algorithm>

#include "games/kit/level_table.h"
#include "platform/audio/sound_player.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/render/render_components.h"
#include "platform/ui/ui.h"
#include "shell/game_helper.h"

namespace wumbly {

void Game2_Memory::start() {
  audioSrc = object().get<SoundPlayer>();
  init();
}

void Game2_Memory::init() {
  const int pictures = int(texturasCartas.size());
  const bool checked =
      levelsChecked(log(), "Game2_Memory", "the easy board is played",
                    [&](std::string* why) { return checkMemoryLevels(kMemoryLevels, pictures, why); });
  const MemoryLevel& level = checked ? memoryLevelFor(GameHelper::DIFICULTAD) : kMemoryOtherLevel;
  COLS = level.columns;
  ROWS = level.rows;
  ACIERTO_TO_WIN = COLS * ROWS / 2;
  createBoard();

  // Shuffling the pictures first makes the ones used a random choice, since the deal takes only
  // the first `pairs` of them.
  GameHelper::RandomizeArray(texturasCartas, random());
  const int cards = COLS * ROWS;
  const int pairs = cards / 2;
  std::vector<int> deal(cards);
  // Gives each picture index twice: 8 cards with 4 pairs get 0 1 2 3 0 1 2 3 before the shuffle.
  // The test avoids a remainder by zero.
  for (int i = 0; i < cards; ++i) deal[i] = pairs > 0 ? i % pairs : 0;
  GameHelper::RandomizeArray(deal, random());
  for (std::size_t k = 0; k < listaCartas.size(); ++k)
    if (auto* face = listaCartas[k]->find("Interior/Imatge"))
      if (auto* raw = face->get<RawImage>(); raw && deal[k] < int(texturasCartas.size()))
        raw->texture = texturasCartas[deal[k]];
}

void Game2_Memory::createBoard() {
  if (ROWS < 1) return;
  for (int number = 0; number < ROWS * COLS; ++number) {
    SceneObject& card = engine().instantiate(*prefabCarta);
    card.setLocalRotation(0);
    card.setParent(board, true);
    card.setLocalScale({1, 1, 1});
    if (SceneObject* lid = card.find("Tapa"))
      if (auto* button = lid->get<Button>()) button->addClick([this, number] { onClickCarta(number); });
    // The template rests inactive so it is never drawn or pressed itself.
    card.setActive(true);
    listaCartas.push_back(&card);
  }
  placeCards();
}

void Game2_Memory::placeCards() {
  // Also covers a call before the cards exist, when the list and the grid disagree.
  if (ROWS < 1 || int(listaCartas.size()) != ROWS * COLS) return;
  const Vec2 size = board->rectSize();
  placedOn_ = size;
  const float W = size.x, H = size.y;
  // A board held upright turns its grid a quarter (a 4x2 deal becomes 2x4), so
  // the cards fill the taller screen instead of a narrow band across it.
  const bool turned = std::min(W / ROWS, H / COLS) > std::min(W / COLS, H / ROWS);
  const int across = turned ? ROWS : COLS, down = turned ? COLS : ROWS;
  // Square cells take the tighter of the two fits, and the offsets centre the grid. A 4x2 deal on
  // a 300 by 600 board turns, as cells of 150 beat cells of 75.
  const float cell = std::min(W / across, H / down);
  const float offsetX = (W - cell * across) / 2;
  const float offsetY = (H - cell * down) / 2;
  for (int row = 0; row < ROWS; ++row)
    for (int col = 0; col < COLS; ++col) {
      const int x = turned ? row : col, y = turned ? col : row;
      // The index ignores the turn, so a card keeps its number and picture wherever it lands.
      SceneObject& card = *listaCartas[std::size_t(row * COLS + col)];
      card.setLocalPosition({offsetX + cell * x, offsetY + cell * y, 0});
      card.setRectSize({cell, cell});
    }
}

void Game2_Memory::update() {
  if (board && board->rectSize() != placedOn_) placeCards();
}

const std::string& Game2_Memory::pictureOf(const SceneObject& card) {
  // Static, so the reference returned for a card without a picture stays valid after the call.
  static const std::string none;
  const SceneObject* face = card.find("Interior/Imatge");
  const RawImage* raw = face ? face->get<RawImage>() : nullptr;
  return raw ? pictureName(raw->texture) : none;
}

void Game2_Memory::play(int numCarta, const char* part, const char* state) {
  if (numCarta < 0 || numCarta >= int(listaCartas.size())) return;
  if (SceneObject* o = listaCartas[numCarta]->find(part))
    if (auto* anim = o->get<Animator>()) anim->play(state);
}

void Game2_Memory::onClickCarta(int numCarta) {
  if (STOP_GAME) return;
  // A repeat press on the first card changes nothing lasting: numTouch stays 1, so the next press
  // overwrites this slot.
  posTapa[numTouch] = numCarta;
  if (numTouch == 1 && posTapa[0] == posTapa[1]) {
    log().write("toca una carta diferente... ");
    return;
  }
  if (audioSrc) audioSrc->playOneShot(soundTouchCarta, 1.0f);
  play(numCarta, "Tapa", "AbrirTapa");
  play(numCarta, "Interior", "AbrirCarta");
  nameTouch[numTouch] = pictureOf(*listaCartas[numCarta]);
  if (numTouch == 0) {
    numTouch = 1;
    return;
  }
  numTouch = 0;
  STOP_GAME = true;
  if (nameTouch[0] == nameTouch[1]) {
    startRoutine("animacionAcierto", animacionAcierto(0.8f));
    startRoutine("resumeGame", resumeGame(1.0f));
    ++ACIERTOS;
    if (ACIERTOS >= ACIERTO_TO_WIN) startRoutine("openWinLayer", openWinLayer(1.0f));
  } else {
    startRoutine("animacionFallo", animacionFallo(0.4f));
    // The lids start closing at 0.4 + 0.5 = 0.9 s and take two half-turns of 0.15 s, so input
    // returns as they finish, at 1.2 s.
    startRoutine("resumeGame", resumeGame(1.2f));
  }
}

// The sequences read posTapa when each step runs; input stays locked until
// after their last read, so the slots cannot change under them.
Routine Game2_Memory::animacionAcierto(float time) {
  co_await wait(time);
  if (audioSrc) audioSrc->playOneShot(soundAcierto, 1.0f);
  play(posTapa[0], "Interior", "AciertoCarta");
  play(posTapa[1], "Interior", "AciertoCarta");
}

Routine Game2_Memory::animacionFallo(float time) {
  co_await wait(time);
  if (audioSrc) audioSrc->playOneShot(soundFallo, 0.5f);
  play(posTapa[0], "Interior", "FalloCarta");
  play(posTapa[1], "Interior", "FalloCarta");
  // Outlasts the 0.4 s shake, so the cards close only once it has ended.
  co_await wait(0.5);
  play(posTapa[0], "Tapa", "CerrarTapa");
  play(posTapa[1], "Tapa", "CerrarTapa");
  play(posTapa[0], "Interior", "CerrarCarta");
  play(posTapa[1], "Interior", "CerrarCarta");
}

// Lifts only the lock; numTouch went back to 0 at the second press, so the next press starts a new
// pair.
Routine Game2_Memory::resumeGame(float time) {
  co_await wait(time);
  STOP_GAME = false;
}

Routine Game2_Memory::openWinLayer(float time) {
  co_await wait(time);
  if (WinLayer) WinLayer->setActive(true);
}

}  // namespace wumbly
