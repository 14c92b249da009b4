#include "games/matching/game9_relacionar.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "games/kit/touch_line.h"
#include "platform/audio/sound_player.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/physics/colliders.h"
#include "platform/render/render_components.h"
#include "platform/services/settings_store.h"
#include "platform/ui/ui.h"
#include "shell/game_helper.h"
#include "shell/settings_keys.h"

namespace wumbly {

const Color Game9_Relacionar::kPieceAtRest = Color::rgb255(255, 255, 255, 255);
const Color Game9_Relacionar::kPieceJoined = Color::rgb255(255, 255, 255, 150);
const Color Game9_Relacionar::kLineWrong = Color::rgb255(230, 30, 40);

namespace {

int pairNumber(const SceneObject& piece) {
  const std::string& name = piece.name();
  int n = -1;
  // init names every piece, so only a foreign child would not read as a number.
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
  return error == std::errc() && end == name.data() + name.size() ? n : -1;
}

}  // namespace

void Game9_Relacionar::onEnable() {
  TouchScript::subscribeAll(this);
}

void Game9_Relacionar::onDisable() {
  TouchScript::unsubscribeAll(this);
}

void Game9_Relacionar::start() {
  audioSrc = object().get<SoundPlayer>();
  for (std::size_t k = 0; k < lineRenderer.size(); ++k)
    if (lineRenderer[k]) lineColours_[k] = lineRenderer[k]->color;
  LEVEL = settings().getInt(GAME9_RELACIONAR.key, GAME9_RELACIONAR.fallback);
  // A damaged or older settings file may hold any number; it must not index
  // past the table. Wrap it into range, as the rotation itself does.
  if (LEVEL < 0 || LEVEL >= TOTAL_LEVELS_UNIR) {
    LEVEL = ((LEVEL % TOTAL_LEVELS_UNIR) + TOTAL_LEVELS_UNIR) % TOTAL_LEVELS_UNIR;
    settings().setInt(GAME9_RELACIONAR.key, LEVEL);
  }
  init();
}

// `column` indexes the level's row of the table, whose picture numbers count from 1; one out of
// range leaves no picture. Colour and collider are restored because joining a pair changes both.
void Game9_Relacionar::layPiece(SceneObject& piece, int name, int column) {
  piece.setName(std::to_string(name));
  const int number = _ARRAY_LEVELS[LEVEL][column];
  if (auto* img = piece.get<Image>()) {
    img->sprite = number >= 1 && number <= int(_imatges.size()) ? _imatges[number - 1] : nullptr;
    img->color = kPieceAtRest;
  }
  if (auto* box = piece.get<BoxCollider>()) box->setEnabled(true);
}

void Game9_Relacionar::init() {
  ACIERTOS = 0;
  std::vector<int> left(ACIERTOS_TO_WIN), right(ACIERTOS_TO_WIN);
  for (int i = 0; i < ACIERTOS_TO_WIN; ++i) {
    left[i] = i;
    right[i] = i + 3;
  }
  GameHelper::RandomizeArray(left, random());
  GameHelper::RandomizeArray(right, random());
  // The children keep their places; names and pictures are shuffled over them. Partners get the
  // same name: column 1 on the left becomes 1 + 1 = 2, column 4 on the right 4 - 2 = 2.
  for (int i = 0; i < ACIERTOS_TO_WIN; ++i) {
    if (SceneObject* piece = _zona_left ? _zona_left->child(i) : nullptr)
      layPiece(*piece, left[i] + 1, left[i]);
    if (SceneObject* piece = _zona_right ? _zona_right->child(i) : nullptr)
      layPiece(*piece, right[i] - 2, right[i]);
  }
  STOP_GAME = false;
}

bool Game9_Relacionar::hits(SceneObject* piece, Vec2 s) const {
  const BoxCollider* box = piece ? piece->get<BoxCollider>() : nullptr;
  return box && touchHits(*box, s);
}

Vec3 Game9_Relacionar::worldPoint(const SceneObject& piece) {
  posWorld = worldPointOf(piece);
  return posWorld;
}

Vec3 Game9_Relacionar::worldPoint(Vec2 screen) {
  posWorld = worldPointOfScreen(engine(), screen);
  return posWorld;
}

void Game9_Relacionar::setLine(int line, int position, Vec3 p) {
  if (line >= 0 && line < int(lineRenderer.size()) && lineRenderer[line])
    lineRenderer[line]->setPosition(position, p);
}

SceneObject* Game9_Relacionar::pieceNamed(SceneObject* column, int name) const {
  return column ? column->find(std::to_string(name)) : nullptr;
}

// The mark is the index of the line's loose end: 1 while a right piece holds point 0, 0 while a
// left piece holds point 1, -1 when neither does. The clamp needs at least one entry in the array.
int& Game9_Relacionar::currentMark() {
  return puntsLineRenderer[std::clamp(ACIERTOS, 0, int(puntsLineRenderer.size()) - 1)];
}

void Game9_Relacionar::OnTouchBegin(const TouchScript::SendObject& evt) {
  if (!STOP_GAME) checkTouch(evt.position);
}

void Game9_Relacionar::OnTouchMove(const TouchScript::SendObject& evt) {
  if (!STOP_GAME) checkTouch(evt.position);
}

void Game9_Relacionar::OnTouchEnd(const TouchScript::SendObject&) {
  currentMark() = -1;
  // After a miss the cleanup is already pending with its own delay, so lifting the finger must not
  // clear the line or lift the stop early.
  if (!STOP_GAME) startRoutine("limpiarLineRenderer", limpiarLineRenderer(0, ACIERTOS));
}

void Game9_Relacionar::checkTouch(Vec2 s) {
  if (STOP_GAME) return;
  // The line and its mark are read afresh at every step: a check on the way
  // may have joined a pair and moved on to the next line.
  bool touched = false;
  for (int i = 0; i < ACIERTOS_TO_WIN; ++i) {
    SceneObject* right = _zona_right ? _zona_right->child(i) : nullptr;
    if (currentMark() != 1 && hits(right, s)) {
      touched = true;
      if (audioSrc) audioSrc->playOneShot(soundTouch, 1.0f);
      piezasTocadas[0] = pairNumber(*right);
      const Vec3 p = worldPoint(*right);
      setLine(ACIERTOS, 0, p);
      if (currentMark() == -1) {
        setLine(ACIERTOS, 1, p);
        currentMark() = 1;
      } else {
        // The mark stays as the check leaves it: after a right pair no end
        // of the next line is fixed, so a finger still down draws nothing
        // and scores nothing until it reaches a piece again.
        comprobarAcierto();
      }
    }
    SceneObject* left = _zona_left ? _zona_left->child(i) : nullptr;
    if (currentMark() != 0 && hits(left, s)) {
      touched = true;
      if (audioSrc) audioSrc->playOneShot(soundTouch, 1.0f);
      piezasTocadas[1] = pairNumber(*left);
      const Vec3 p = worldPoint(*left);
      setLine(ACIERTOS, 1, p);
      if (currentMark() == -1) {
        setLine(ACIERTOS, 0, p);
        currentMark() = 0;
      } else {
        comprobarAcierto();
      }
    }
  }
  // On the step that picks up a piece, the line stays at the piece's own point and not under the
  // finger.
  if (touched) return;
  const int mark = currentMark();
  if (mark == -1) return;
  setLine(ACIERTOS, mark, worldPoint(s));
}

void Game9_Relacionar::comprobarAcierto() {
  STOP_GAME = true;
  if (piezasTocadas[0] == -1 || piezasTocadas[1] == -1 || piezasTocadas[0] != piezasTocadas[1]) {
    if (audioSrc) audioSrc->playOneShot(soundFallo, 1.0f);
    currentMark() = -1;
    piezasTocadas = {-1, -1};
    startRoutine("limpiarLineRenderer", limpiarLineRenderer(1, ACIERTOS));
    startRoutine("shakeWrongLine", shakeWrongLine(ACIERTOS));
    return;
  }
  const int n = piezasTocadas[0];
  SceneObject* right = pieceNamed(_zona_right, n);
  SceneObject* left = pieceNamed(_zona_left, n);
  for (SceneObject* piece : {right, left})
    if (auto* box = piece ? piece->get<BoxCollider>() : nullptr) box->setEnabled(false);
  for (SceneObject* piece : {right, left})
    if (auto* img = piece ? piece->get<Image>() : nullptr) img->color = kPieceJoined;
  currentMark() = -1;
  piezasTocadas = {-1, -1};
  ++ACIERTOS;
  if (audioSrc) audioSrc->playOneShot(soundAcierto, 1.0f);
  STOP_GAME = false;
  if (ACIERTOS != ACIERTOS_TO_WIN) return;

  ACIERTOS = 0;
  STOP_GAME = true;
  if (progress) progress->setFillAmount(progress->fillAmount() + 0.26f);
  if (audioSrc) audioSrc->playOneShot(soundComplete, 1.0f);
  LEVEL = (LEVEL + 1) % TOTAL_LEVELS_UNIR;
  settings().setInt(GAME9_RELACIONAR.key, LEVEL);
  if (progress && progress->fillAmount() >= 1) {
    startRoutine("openWinLayer", openWinLayer(2));
    return;
  }
  for (int line = 0; line < 3; ++line) startRoutine("limpiarLineRenderer", limpiarLineRenderer(2, line));
  startRoutine("restart", restart(2.5f));
}

Routine Game9_Relacionar::limpiarLineRenderer(float time, int pos) {
  co_await wait(time);
  posWorld = {0, 0, kRestZ};
  setLine(pos, 0, posWorld);
  setLine(pos, 1, posWorld);
  if (pos >= 0 && pos < int(lineRenderer.size()) && lineRenderer[pos])
    lineRenderer[pos]->color = lineColours_[pos];
  currentMark() = -1;
  STOP_GAME = false;
}

// The wrong line in red, shaken across itself a few times, dying away, and
// left where it was drawn; the clearing a second after the miss takes it and
// gives the line its own colour back.
Routine Game9_Relacionar::shakeWrongLine(int line) {
  LineRenderer* l = line >= 0 && line < int(lineRenderer.size()) ? lineRenderer[line] : nullptr;
  if (!l || l->positionCount() < 2) co_return;
  l->color = kLineWrong;
  const Vec3 a = l->positions[0], b = l->positions[1];
  const float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
  if (len <= 0) co_return;
  // Across the line by up to its own width, so the shake reads at any scale.
  const Vec3 across{-dy / len * l->width, dx / len * l->width, 0};
  for (float t = 0; t < kShakeSeconds; t += float(time().deltaTime)) {
    const float k = std::sin(t * 2 * 3.14159265f * 7) * (1 - t / kShakeSeconds);
    l->setPosition(0, a + across * k);
    l->setPosition(1, b + across * k);
    co_await nextFrame();
  }
  l->setPosition(0, a);
  l->setPosition(1, b);
}

Routine Game9_Relacionar::restart(float time) {
  co_await wait(time);
  init();
}

Routine Game9_Relacionar::openWinLayer(float time) {
  co_await wait(time);
  if (WinLayer) WinLayer->setActive(true);
}

}  // namespace wumbly
