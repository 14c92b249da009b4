/*
 * Runs a nine-round quiz in which a prompt fills in and the matching target has to be pressed.
 * start shuffles the shapes and the questions, dresses the targets and starts nextElement, which
 * picks the target asked and starts the fill. A right press in onClickElement locks input through
 * STOP_GAME, starts the drain and hands a delayed nextElement to quizHit; that routine unlocks
 * input once its wait is over. Fill and drain change the same two images, so each stops the other.
 */
#include "games/shapes/game5_shapes.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "games/kit/level_table.h"
#include "games/kit/quiz_ending.h"
#include "games/kit/scale_over_time.h"
#include "platform/audio/sound_player.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/services/resources.h"
#include "platform/ui/ui.h"
#include "shell/game_helper.h"

namespace wumbly {

namespace {

// Each routine is started under its name here and stopped by the other under the same name, so
// both places must use the constant.
constexpr const char* kPromptFill = "startAnimation";
constexpr const char* kPromptDrain = "endAnimation";
constexpr float kFillStep = 0.02f;
constexpr double kFillWait = 0.01;

Image* imageOf(SceneObject* o) {
  return o ? o->get<Image>() : nullptr;
}

}  // namespace

PictureRef Game5_Shapes::sprite(const std::vector<std::string>& names, int shape) {
  return shape >= 0 && shape < int(names.size()) ? resources().picture(names[size_t(shape)]) : nullptr;
}

void Game5_Shapes::start() {
  audioSrc = object().get<SoundPlayer>();
  const int pictures = int(std::min(_elements_texture.size(), _elements_sprite.size()));
  const int targets = touch_list ? touch_list->childCount() : 0;
  levelsChecked(log(), "Game5_Shapes", "",
                [&](std::string* why) { return checkQuizBoard(kShapesBoard, pictures, targets, why); });
  // Two tables pick a prompt: array_random12 gives the target and array_random the shape lying on
  // it. If array_random12[0] is 4 and array_random[4] is 17, the first prompt shows shape 17 and
  // target 4 answers it.
  std::iota(array_random.begin(), array_random.end(), 0);
  std::iota(array_random12.begin(), array_random12.end(), 0);
  GameHelper::RandomizeArray(array_random, random());
  GameHelper::RandomizeArray(array_random12, random());
  for (int i = 0; i < _GAME_ELEMENTS && touch_list && i < touch_list->childCount(); ++i)
    if (Image* img = imageOf(touch_list->child(i)))
      img->sprite = sprite(_elements_texture, array_random[size_t(i)]);
  startRoutine("nextElement", nextElement(0));
}

Routine Game5_Shapes::nextElement(float time) {
  co_await wait(time);
  STOP_GAME = false;
  startRoutine(kPromptFill, startAnimation(0));
  // _COUNT must still be below nine here. It grows after the pick, so during a press it already
  // includes the prompt on show.
  _CURRENT_ELEMENT = array_random12[size_t(_COUNT)];
  const int shape = array_random[size_t(_CURRENT_ELEMENT)];
  if (Image* front = imageOf(selectedElement)) front->sprite = sprite(_elements_sprite, shape);
  if (Image* back = imageOf(selectedElementBack)) back->sprite = sprite(_elements_texture, shape);
  ++_COUNT;
}

Routine Game5_Shapes::startAnimation(float time) {
  // The fill of the prompt has one owner at a time: a drain still running
  // from the last prompt (at a low frame rate its fifty steps outlast the
  // three seconds) stops here, so it never empties this one.
  stopRoutine(kPromptDrain);
  Image* front = imageOf(selectedElement);
  Image* back = imageOf(selectedElementBack);
  if (back) back->setFillAmount(0);
  // Every prompt fills from empty, exactly once.
  if (front) front->setFillAmount(0);
  co_await wait(time);
  if (audioSrc) audioSrc->playOneShot(soundSalir, 1.0f);
  while (front && front->fillAmount() < 1) {
    front->setFillAmount(front->fillAmount() + kFillStep);
    co_await wait(kFillWait);
  }
}

Routine Game5_Shapes::endAnimation(float time) {
  co_await wait(time);
  // And a fill still running (the child answered before it was full) stops
  // once the drain begins.
  stopRoutine(kPromptFill);
  Image* front = imageOf(selectedElement);
  Image* back = imageOf(selectedElementBack);
  while (front && front->fillAmount() > 0) {
    front->setFillAmount(front->fillAmount() - kFillStep);
    if (back) back->setFillAmount(back->fillAmount() + kFillStep);
    co_await wait(kFillWait);
  }
}

void Game5_Shapes::onClickElement(int numElement) {
  if (STOP_GAME || !touch_list) return;
  // Targets are named from 1 while numElement counts from 0, so press 4 looks for "5". The search
  // goes by name because a right press changes the sibling order.
  SceneObject* target = touch_list->find(std::to_string(numElement + 1));
  const QuizSounds sounds{audioSrc, soundAcierto, soundFallo, soundComplete};
  if (numElement != _CURRENT_ELEMENT) {
    quizMiss(*this, sounds, target);
    return;
  }
  STOP_GAME = true;
  if (target) {
    target->setSiblingIndex(-1);
    startRoutine("ScaleOverTime", ScaleOverTime(time(), target->weak(), 0.5f, {1.5f, 1.5f, 1}, true));
  }
  startRoutine(kPromptDrain, endAnimation(1.0f));
  quizHit(*this, sounds, _COUNT == _GAME_ELEMENTS, WinLayer, kWinDelay, nextElement(kNextPromptDelay));
}

}  // namespace wumbly
