/*
 * Plays one picture outline at a time, driven by NEXT_POINT: the index of the dot to reach next
 * and, once a dot is reached, of the line's free end. Starting up settles how many levels can be
 * played and which is stored, then loading copies that level's dots and opens play. Touches
 * advance NEXT_POINT until the last dot, where STOP_GAME shuts touches out. A delayed routine then
 * either loads the next level or, with a full bar, shows the win layer.
 */
#include "games/dots/game12_dots.h"

#include <algorithm>
#include <string>

#include "games/dots/dots_difficulties.h"
#include "games/dots/dots_level_template.h"
#include "games/dots/dots_levels.h"
#include "games/kit/min_target_size.h"
#include "games/kit/touch_line.h"
#include "platform/audio/sound_player.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/tweens.h"
#include "platform/physics/colliders.h"
#include "platform/render/render_components.h"
#include "platform/services/resources.h"
#include "platform/services/settings_store.h"
#include "platform/ui/ui.h"
#include "shell/game_helper.h"
#include "shell/settings_keys.h"

namespace wumbly {

const Color Game12_Dots::kDotColor = Color::rgb255(244, 43, 43, 255);
const Color Game12_Dots::kHelpDark = Color::rgb255(180, 33, 33, 255);

namespace {
// A reached dot: hidden, and smaller so the line's corner shows through.
const Color kReached{1, 1, 1, 0};
constexpr float kReachedScale = 0.6f;
}  // namespace

void Game12_Dots::onEnable() {
  TouchScript::subscribeAll(this);
}

void Game12_Dots::onDisable() {
  TouchScript::unsubscribeAll(this);
}

void Game12_Dots::start() {
  audioSrc = object().get<SoundPlayer>();
  TOTAL_LEVELS = int(_imatges.size());
  std::string why;
  const auto& levels = dotsLevels();
  // The count is settled before the stored level is read, because that level is checked against
  // it. With 10 pictures, 8 muted ones and 12 outlines, 8 levels are played.
  if (!checkDotsLevels(levels, TOTAL_LEVELS, int(_imatgesSordos.size()), kMaxDots, &why)) {
    // Played as far as every part of a level is there.
    TOTAL_LEVELS = std::max(1, std::min({TOTAL_LEVELS, int(_imatgesSordos.size()), int(levels.size())}));
    log().write("Game12_Dots: " + why + "; " + std::to_string(TOTAL_LEVELS) +
                (TOTAL_LEVELS == 1 ? " level is played" : " levels are played"));
  }
  LEVEL = settings().getInt(GAME12_DOTS.key, GAME12_DOTS.fallback);
  // A damaged or older settings file may hold a level this build does not
  // have; it would index past the pictures. Start over at the first one.
  if (LEVEL < 1 || LEVEL > TOTAL_LEVELS) {
    LEVEL = 1;
    settings().setInt(GAME12_DOTS.key, LEVEL);
  }
  if (imatge) imatge->color = {1, 1, 1, 0};
  // Indexed like the dots: the clip for number k sits at k - 1, so dot 0 says 1.
  arraySonidoNumeros.assign(kMaxDots, nullptr);
  const std::string language = std::to_string(GameHelper::IDIOMA);
  for (int k = 1; k <= kMaxDots; ++k)
    arraySonidoNumeros[k - 1] =
        resources().clip("numeros/" + language + "/translate_tts." + std::to_string(k));
  loadLevel();
}

// Null for an index outside the set, which includes NEXT_POINT once the last dot is reached, and
// while no set is loaded. Callers rely on this instead of checking the range themselves.
SceneObject* Game12_Dots::dot(int index) const {
  if (!zona_crear_puntos || index < 0 || index >= zona_crear_puntos->childCount()) return nullptr;
  return zona_crear_puntos->child(index);
}

Vec3 Game12_Dots::worldPoint(const SceneObject& d) {
  posWorld = worldPointOf(d);
  return posWorld;
}

Vec3 Game12_Dots::worldPoint(Vec2 screen) {
  posWorld = worldPointOfScreen(engine(), screen);
  return posWorld;
}

void Game12_Dots::loadLevel() {
  const int index = LEVEL - 1;
  if (imatge && index >= 0 && index < int(_imatges.size())) imatge->sprite = _imatges[index];
  if (imatgeSordo && index >= 0 && index < int(_imatgesSordos.size()))
    imatgeSordo->sprite = _imatgesSordos[index];

  // The pointer is cleared at once, so if no template is found below, dot() gives null rather than
  // reaching into the old set.
  if (zona_crear_puntos) zona_crear_puntos->destroy();
  zona_crear_puntos = nullptr;
  const std::string name = "Level" + std::to_string(LEVEL);
  SceneObject* prototype = resources().loadTemplate(engine(), name);
  if (!prototype) {
    if (LEVEL == 1) {
      log().write("Game12_Dots: no level template \"" + name + "\"");
      return;  // nothing to fall back to: the board stays empty
    }
    log().write("Game12_Dots: no level template \"" + name + "\", playing level 1");
    // LEVEL is 1 before the call below, so a second failure ends in the branch above and the
    // recursion goes one deep at most.
    LEVEL = 1;
    settings().setInt(GAME12_DOTS.key, LEVEL);
    loadLevel();
    return;
  }
  SceneObject& copy = engine().instantiate(*prototype);
  // The loaded prototype was only needed to copy from.
  prototype->destroy();
  copy.setParent(board, false);
  copy.setLocalScale({1, 1, 1});
  copy.setLocalPosition({0, 0, 0});
  copy.setActive(true);
  zona_crear_puntos = &copy;
  // Upright on a phone the layout shrinks: the dots grow until a finger
  // still finds each one, and the numbers find their places for the board
  // this screen gives.
  if (board) sizeDots(copy, LEVEL, board->rectSize().x, kit::growthToMinimum(*board, 2 * kDotTouchRadius));

  POINTS_TO_WIN = copy.childCount();
  for (int i = 0; i < POINTS_TO_WIN; ++i) {
    SceneObject* d = dot(i);
    d->setLocalScale({1, 1, 1});
    if (auto* raw = d->get<RawImage>()) raw->color = kDotColor;
  }
  // Both ends start on the first dot, giving a line of no length. This writes points 0 and 1, so
  // the line must already have two.
  if (lineRenderer && POINTS_TO_WIN > 0) {
    const Vec3 p = worldPoint(*dot(0));
    lineRenderer->setPosition(0, p);
    lineRenderer->setPosition(1, p);
  }
  // Must come before the switch: activeHelp does nothing while STOP_GAME is set.
  STOP_GAME = false;
  switch (dotsDifficultyFor(GameHelper::DIFICULTAD).help) {
    case DotsHelp::BlinkEachLevel:
      activeHelp();
      break;
    case DotsHelp::Button:
      if (btnHelp) btnHelp->setActive(true);
      break;
    case DotsHelp::None:
      if (btnHelp) btnHelp->setActive(false);
      break;
    case DotsHelp::AsTheSceneHasIt:
      break;
  }
}

void Game12_Dots::OnTouchBegin(const TouchScript::SendObject& evt) {
  if (!STOP_GAME) checkTouch(evt.position);
}

void Game12_Dots::OnTouchMove(const TouchScript::SendObject& evt) {
  if (!STOP_GAME) checkTouch(evt.position);
}

void Game12_Dots::OnTouchEnd(const TouchScript::SendObject&) {}

// Handles a press and a drag alike, and reaches at most one dot per event. Only the next dot is
// tested, so touching a later one merely moves the free end there.
void Game12_Dots::checkTouch(Vec2 s) {
  // A touch on the help button neither reaches a dot beneath it nor pulls the line towards it.
  if (btnHelpCollider && touchHits(*btnHelpCollider, s)) return;
  SceneObject* next = dot(NEXT_POINT);
  const Collider* collider = next ? next->get<CircleCollider>() : nullptr;
  if (collider && touchHits(*collider, s)) {
    if (audioSrc && NEXT_POINT < int(arraySonidoNumeros.size()))
      audioSrc->playOneShot(arraySonidoNumeros[NEXT_POINT], 1.0f);
    if (auto* raw = next->get<RawImage>()) raw->color = kReached;
    next->setLocalScale({kReachedScale, kReachedScale, kReachedScale});
    const Vec3 p = worldPoint(*next);
    // The free end is pinned to the dot, then a new free end is added on the same spot. Reaching
    // dot 0 sets point 0, raises NEXT_POINT to 1 and leaves 2 points; reaching dot 1 pins point 1
    // and leaves 3.
    if (lineRenderer) lineRenderer->setPosition(NEXT_POINT, p);
    ++NEXT_POINT;
    if (lineRenderer) {
      lineRenderer->setPositionCount(NEXT_POINT + 1);
      lineRenderer->setPosition(NEXT_POINT, p);
    }
    if (NEXT_POINT == POINTS_TO_WIN) checkWin();
    return;
  }
  // The free end follows the finger; before the first dot nothing is drawn.
  if (NEXT_POINT != 0 && lineRenderer) lineRenderer->setPosition(NEXT_POINT, worldPoint(s));
}

void Game12_Dots::checkWin() {
  STOP_GAME = true;
  // Three steps of 0.34 add up to 1.02 and so pass the test for a full bar below; steps of 0.33
  // would end at 0.99.
  if (progress) progress->setFillAmount(progress->fillAmount() + 0.34f);
  if (lineRenderer) lineRenderer->loop = true;
  if (audioSrc) audioSrc->playOneShot(soundComplete, 1.0f);
  if (imatge) {
    Image* img = imatge;
    Tweens& tw = tweens();
    auto paint = [img](Color c) { img->color = c; };
    // Three seconds of fading in and one of fading out match the 4 given to the routines below.
    // The callbacks hold their own copies of img and paint, as they run after this method has
    // returned.
    TweenOptions in{"ColorChange", Ease::EaseOutQuad, [img, &tw, paint] {
                      tw.color(img->object(), img->color, {1, 1, 1, 0}, Duration::scaled(1), paint,
                               {"ColorChange2", Ease::EaseOutQuad, {}});
                    }};
    tw.color(img->object(), img->color, {1, 1, 1, 1}, Duration::scaled(3), paint, std::move(in));
  }
  if (progress && progress->fillAmount() >= 1) {
    // Stored here because restart, which otherwise moves LEVEL on, does not run on this path.
    storeNextLevel();
    startRoutine("openWinLayer", openWinLayer(4));
  } else {
    startRoutine("restart", restart(4));
  }
}

void Game12_Dots::storeNextLevel() {
  // Wraps round after the last level: of 8 levels, 3 leads to 4 and 8 leads to 1.
  LEVEL = TOTAL_LEVELS > 0 ? (LEVEL % TOTAL_LEVELS) + 1 : 1;
  settings().setInt(GAME12_DOTS.key, LEVEL);
}

void Game12_Dots::activeHelp() {
  if (STOP_GAME) return;
  if (btnHelp) btnHelp->setActive(false);
  animationHelp(kDotColor, kHelpDark);
}

// Runs one 0.3 second swing between the two colours, then calls itself with them swapped, so a
// full blink takes 0.6 seconds.
void Game12_Dots::animationHelp(Color initColor, Color endColor) {
  SceneObject* target = dot(NEXT_POINT);
  if (!target) return;
  // Each step colours whichever dot is next at that moment, so the blink
  // moves on as soon as the child reaches the blinking dot, and stops by
  // itself after the last one.
  auto paint = [this](Color c) {
    // Without this lookup at each step, a swing still running would colour a dot just reached and
    // make it visible again.
    if (NEXT_POINT >= POINTS_TO_WIN) return;
    if (SceneObject* d = dot(NEXT_POINT))
      if (auto* raw = d->get<RawImage>()) raw->color = c;
  };
  auto again = [this, initColor, endColor] {
    if (NEXT_POINT < POINTS_TO_WIN) animationHelp(endColor, initColor);
  };
  tweens().color(*target, initColor, endColor, Duration::scaled(0.3), paint,
                 {"ColorChange" + std::to_string(NEXT_POINT), Ease::Linear, again});
}

Routine Game12_Dots::restart(float time) {
  co_await wait(time);
  storeNextLevel();
  if (imatge) imatge->color = {1, 1, 1, 0};
  // Reset before loadLevel, which in easy mode starts the blink on dot(NEXT_POINT).
  NEXT_POINT = 0;
  if (lineRenderer) {
    lineRenderer->loop = false;
    // Back to the two points that loadLevel places on the new first dot.
    lineRenderer->setPositionCount(2);
  }
  loadLevel();
  STOP_GAME = false;
}

Routine Game12_Dots::openWinLayer(float time) {
  co_await wait(time);
  if (WinLayer) WinLayer->setActive(true);
}

}  // namespace wumbly
