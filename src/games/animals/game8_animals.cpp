/*
 * Runs the quiz as a loop between a timed routine and the player's presses. start() shuffles the
 * animals and the order of asking, puts pictures on the targets and launches nextElement, which
 * picks the target to ask for, shows its name and plays its call or spoken name. onClickElement
 * compares a press with that target; a hit sets STOP_GAME, which blocks presses and replays until
 * nextElement clears it. Two arrays carry the round: array_random maps a board position to an
 * animal, array_random12 a question number to a board position.
 */
#include "games/animals/game8_animals.h"

#include <algorithm>
#include <numeric>

#include "games/kit/level_table.h"
#include "games/kit/quiz_ending.h"
#include "games/kit/scale_over_time.h"
#include "platform/audio/sound_player.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/render_components.h"
#include "platform/services/resources.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui.h"
#include "shell/game_helper.h"

namespace wumbly {

namespace {

// The names as the game shows them, the same in every language's row.
const char* const kNames[Game8_Animals::kAnimals] = {
    "斑马",   "乌龟", "猩猩", "刺猬", "猴子", "狐猴",   "大象", "鸭",     "熊猫", "马",     "猫",
    "狮子",   "鱼",   "海鸥", "老虎", "兔子", "蝴蝶",   "猪",   "雄孔雀", "蜜蜂", "猫头鹰", "秃鹫",
    "金丝雀", "蚊子", "犀牛", "蛇",   "鲸鱼", "驴",     "山羊", "丛林狼", "海豹", "公鸡",   "豹",
    "狼",     "蝙蝠", "熊",   "羊",   "狗",   "美洲狮", "青蛙", "蟾蜍",   "母牛", "公牛",   "松鼠",
    "长颈鹿", "海豚", "骆驼", "鳄鱼", "企鹅", "蟹",     "章鱼"};

// Which animals have a call; the others are announced by their name.
constexpr bool kWithSound[Game8_Animals::kAnimals] = {
    true, true, true, false, true, false, true, true, true, true, true,  true, false,
    true, true, true, false, true, true,  true, true, true, true, true,  true, true,
    true, true, true, true,  true, true,  true, true, true, true, true,  true, true,
    true, true, true, true,  true, false, true, true, true, true, false, false};

std::string upperCase(std::string s) {
  // Only ASCII letters change; the names' characters have no case.
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return s;
}

SoundClip clipAt(const std::vector<SoundClip>& clips, int i) {
  return i >= 0 && i < int(clips.size()) ? clips[size_t(i)] : nullptr;
}

}  // namespace

// An aspect of 1.0 gives about 0.75 and 4:3 about 1; 16:9 would give about 1.34 and is capped at
// 1.2.
float Game8_Animals::boardScaleFor(float aspect) {
  return std::min(aspect / 1.33f, 1.2f);
}

const std::string& Game8_Animals::animalName(int language, int animal) {
  static const std::vector<std::vector<std::string>> table = [] {
    std::vector<std::vector<std::string>> rows(3);
    for (auto& row : rows) row.assign(std::begin(kNames), std::end(kNames));
    return rows;
  }();
  static const std::string none;
  if (animal < 0 || animal >= kAnimals) return none;
  // questionLanguage brings any language into 1..3, so the row stays within 0..2; only the animal
  // needs its own range check.
  return table[size_t(questionLanguage(language) - 1)][size_t(animal)];
}

bool Game8_Animals::animalHasSound(int animal) {
  return animal >= 0 && animal < kAnimals && kWithSound[animal];
}

int Game8_Animals::questionLanguage(int idioma) {
  return idioma >= 1 && idioma <= 3 ? idioma : 1;
}

void Game8_Animals::start() {
  audioSrc = object().get<SoundPlayer>();
  const int pictures = int(_animals_texture.size()), targets = touch_list ? touch_list->childCount() : 0;
  levelsChecked(log(), "Game8_Animals", "",
                [&](std::string* why) { return checkQuizBoard(kAnimalsBoard, pictures, targets, why); });
  if (board) {
    const Camera* cam = Camera::main(engine());
    const float aspect =
        cam ? cam->aspect() : float(screen().width()) / float(std::max(1, screen().height()));
    board->setLocalScale({boardScaleFor(aspect), 1, 1});
  }
  // Filling with 0, 1, 2 and so on puts each value in once, so after the shuffle no animal lies on
  // the board twice and no position is asked twice.
  std::iota(array_random.begin(), array_random.end(), 0);
  std::iota(array_random12.begin(), array_random12.end(), 0);
  GameHelper::RandomizeArray(array_random, random());
  GameHelper::RandomizeArray(array_random12, random());
  // Child i shows array_random[i], while onClickElement finds the pressed target by the name i +
  // 1, so the children must stand in the order of their names.
  for (int i = 0; i < _GAME_ELEMENTS && touch_list && i < touch_list->childCount(); ++i)
    if (SceneObject* picture = touch_list->child(i)->find("animal"))
      if (auto* raw = picture->get<RawImage>())
        raw->texture = array_random[size_t(i)] < int(_animals_texture.size())
                           ? resources().picture(_animals_texture[size_t(array_random[size_t(i)])])
                           : nullptr;
  startRoutine("nextElement", nextElement(0));
}

Routine Game8_Animals::nextElement(float time) {
  co_await wait(time);
  // Must come before the sound calls below, which return at once while STOP_GAME is set.
  STOP_GAME = false;
  // If array_random12[0] is 3 and array_random[3] is 17, the first question asks for the pig on
  // target "4".
  _CURRENT_ELEMENT = array_random12[size_t(_COUNT)];
  const int a = array_random[size_t(_CURRENT_ELEMENT)];
  if (element_text) element_text->text = upperCase(animalName(GameHelper::IDIOMA, a));
  if (animalHasSound(a)) {
    if (element_sound) element_sound->setActive(true);
    onClickPlaySound();
  } else {
    if (element_sound) element_sound->setActive(false);
    onClickPlayName();
  }
  // Raised once the question is out, so it is 10 during the tenth question; a further run would
  // read past the end of array_random12.
  ++_COUNT;
}

void Game8_Animals::playName() {
  const int a = array_random[size_t(_CURRENT_ELEMENT)];
  const std::vector<SoundClip>* clips = &_animals_sound_en;
  switch (questionLanguage(GameHelper::IDIOMA)) {
    case 2:
      clips = &_animals_sound_es;
      break;
    case 3:
      clips = &_animals_sound_pt;
      break;
    default:
      break;
  }
  if (!audioSrc) return;
  // Cuts off a clip that is still playing, so repeated presses don't pile up sounds.
  audioSrc->stop();
  audioSrc->playOneShot(clipAt(*clips, a), 1.0f);
}

void Game8_Animals::onClickPlayName() {
  if (STOP_GAME) return;
  playName();
}

void Game8_Animals::onClickPlaySound() {
  if (STOP_GAME) return;
  const int a = array_random[size_t(_CURRENT_ELEMENT)];
  if (!animalHasSound(a)) {
    playName();
    return;
  }
  if (!audioSrc) return;
  audioSrc->stop();
  audioSrc->playOneShot(clipAt(_animals_sound, a), 1.0f);
}

void Game8_Animals::onClickElement(int numElement) {
  if (STOP_GAME || !touch_list) return;
  log().write("numElement" + std::to_string(numElement));
  SceneObject* target = touch_list->find(std::to_string(numElement + 1));
  const QuizSounds sounds{audioSrc, soundAcierto, soundFallo, soundComplete};
  // A miss leaves STOP_GAME and the current question as they are, so the child can try again at
  // once.
  if (numElement != _CURRENT_ELEMENT) {
    quizMiss(*this, sounds, target);
    return;
  }
  STOP_GAME = true;
  if (element_text) element_text->text.clear();
  if (target) {
    target->setSiblingIndex(-1);
    ScaleOverTimeStyle glide;
    glide.glideToOrigin = true;
    glide.hold = 0;
    glide.shrinkSeconds = 0.1f;
    startRoutine("ScaleOverTime", ScaleOverTime(time(), target->weak(), 0.5f, {3, 3, 3}, true, glide));
  }
  // _COUNT already includes the question just answered, so it equals _GAME_ELEMENTS on the tenth
  // hit and not before.
  quizHit(*this, sounds, _COUNT == _GAME_ELEMENTS, WinLayer, kWinDelay, nextElement(kNextQuestionDelay));
}

}  // namespace wumbly
