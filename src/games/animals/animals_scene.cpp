/*
 * Builds the animals quiz scene and describes the game to the menu. The builder creates the board,
 * the question header and ten picture cards, then the game component, which it fills with names,
 * clips and pointers to those objects. Positions are not fixed while building: a layout callback
 * computes them from the canvas size. The game finds cards and their pictures by object name, so
 * the names given here are part of the contract between the two.
 */
#include "games/animals/animals_scene.h"

#include <algorithm>
#include <string>

#include "assets/drawing_kit.h"
#include "games/animals/animal_assets.h"
#include "games/animals/animal_table.h"
#include "games/animals/animals_icon.h"
#include "games/animals/game8_animals.h"
#include "games/kit/game_scene.h"
#include "games/kit/quiz_layout.h"
#include "platform/audio/sound_player.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/services/resources.h"
#include "platform/ui/ui.h"
#include "shell/game_helper.h"

namespace wumbly {

namespace {

// Plain pointers to objects the scene owns, small enough to be copied into the layout callback.
struct AnimalsLayout {
  SceneObject* header;
  SceneObject* board;
  SceneObject* list;
};

// The name and the call button in a band at the top, the pictures below: five
// to a row on a wide screen, two on an upright one.
void layOut(Vec2 canvas, const AnimalsLayout& l) {
  const bool wide = canvas.x >= canvas.y;
  const int columns = wide ? 5 : 2;
  // Ten cards give 5 columns by 2 rows on a wide canvas and 2 by 5 on an upright one. The division
  // leaves no remainder; another card count or column count could lose a row here.
  const int rows = Game8_Animals::_GAME_ELEMENTS / columns;
  const float headerH = wide ? 200.f : 320.f;
  const float gap = 28;
  const float roomW = canvas.x - (wide ? 260.f : 120.f), roomH = canvas.y - headerH - 140.f;
  // The cell is the smallest of a fixed cap, what fits across and what fits down. On a 1920 by
  // 1080 canvas these are 300, (1660 - 112) / 5 = 309.6 and (740 - 28) / 2 = 356, so the cap of
  // 300 wins.
  const float cell = std::min({wide ? 300.f : 620.f, (roomW - gap * float(columns - 1)) / float(columns),
                               (roomH - gap * float(rows - 1)) / float(rows)});
  QuizLayout::placeGrid(*l.list, Game8_Animals::_GAME_ELEMENTS, columns, cell, gap);
  // Read only after placeGrid has run, since the header and the board are both positioned from the
  // grid's size.
  const Vec2 grid = l.list->rect().sizeDelta;
  // Header, a 40-unit space and grid are centred as one block. With a 200 header and a 628 grid
  // the total is 868: the header's centre lies at 434 - 100 = 334 and the grid's at -434 + 314 =
  // -120.
  const float total = headerH + 40 + grid.y;
  RectTransform& hr = l.header->rect();
  hr.anchorAt({0.5f, 0.5f});
  hr.sizeDelta = {std::min(canvas.x - 360.f, 1300.f), headerH};
  hr.anchoredPosition = {0, total / 2 - headerH / 2};
  RectTransform& lr = l.list->rect();
  lr.anchorAt({0.5f, 0.5f});
  lr.anchoredPosition = {0, -total / 2 + grid.y / 2};
  // The board is stretched sideways with the screen's shape at start; its
  // rectangle is sized so that, stretched, the inside of its rim frames the
  // pictures with a margin. An upright grid lies on the tall board, so its
  // rim keeps its thickness instead of swelling at the top and bottom.
  const float aspect = canvas.x / canvas.y, margin = 30;
  const Vec2 shown{grid.x + 2 * margin, grid.y + 2 * margin};
  const bool tall = shown.y > shown.x;
  const Vec2 picture = tall ? Vec2{1, 2} : Vec2{2, 1};  // the board picture's shape
  // The rim is divided by the picture's proportions to become a fraction of each side, so on the
  // side twice as long the fraction is half as large.
  const float rimX = kAnimalBoardRim / picture.x, rimY = kAnimalBoardRim / picture.y;
  if (auto* image = l.board->get<Image>())
    image->sprite = l.board->engine().resources().picture(tall ? "animals/board_tall" : "animals/board");
  RectTransform& br = l.board->rect();
  br.anchorAt({0.5f, 0.5f});
  // Dividing by 1 - 2 * rim leaves the wanted size inside both rims: with a fraction of 0.1, 800
  // units become 1000. The width is also divided by the stretch that start() puts in the board's
  // local scale, so the two cancel when both use the same aspect.
  br.sizeDelta = {shown.x / (1 - 2 * rimX) / Game8_Animals::boardScaleFor(aspect), shown.y / (1 - 2 * rimY)};
  br.anchoredPosition = lr.anchoredPosition;
}

void buildAnimalsScene(Engine& e) {
  GameScene scene = beginGameScene(e);
  SceneObject& canvas = *scene.canvas;
  Resources& res = e.resources();

  SceneObject& board = e.create("board", &canvas);
  Image& boardImage = board.add<Image>();
  boardImage.sprite = res.picture("animals/board");
  boardImage.raycastTarget = false;

  // The question: the name (pressed, it is spoken again) and the call button.
  SceneObject& header = e.create("question", &canvas);
  SceneObject& nameButton = e.create("btnName", &header);
  nameButton.rect().stretch();
  // Being 240 narrower and shifted left by 120 keeps the left edge on the header's edge and frees
  // 240 units at the right, enough for the 200-unit speaker and a 40-unit space.
  nameButton.rect().sizeDelta = {-240, 0};
  nameButton.rect().anchoredPosition = {-120, 0};
  Image& plate = nameButton.add<Image>();
  plate.sprite = res.picture("ui/button_wide");
  SceneObject& label = e.create("element_text", &nameButton);
  label.rect().stretch();
  label.rect().sizeDelta = {-80, -50};
  Text& text = label.add<Text>();
  text.fontSize = 96;
  text.bold = true;
  text.color = Color::white();
  text.outline = Color{0, 0, 0, 0.35f};
  Button& nameClick = nameButton.add<Button>();

  SceneObject& sound = e.create("element_sound", &header);
  RectTransform& sr = sound.rect();
  sr.anchorAt({1, 0.5f});
  sr.pivot = {1, 0.5f};
  sr.sizeDelta = {200, 200};
  Image& speaker = sound.add<Image>();
  speaker.sprite = res.picture("animals/speaker");
  speaker.preserveAspect = true;
  Button& soundClick = sound.add<Button>();

  SceneObject& list = e.create("touch_list", &canvas);
  // Kept in card order because the clicks can be connected only once the game component exists,
  // further down.
  std::vector<Button*> buttons;
  for (int i = 0; i < Game8_Animals::_GAME_ELEMENTS; ++i) {
    // Cards are named "1" to "10" while their click handlers pass 0 to 9; onClickElement adds one
    // to find the pressed card.
    SceneObject& t = e.create(std::to_string(i + 1), &list);
    Image& card = t.add<Image>();
    card.sprite = res.picture("animals/card");
    // start() looks for a child with exactly this name and sets its texture.
    SceneObject& picture = e.create("animal", &t);
    picture.rect().stretch();
    picture.rect().sizeDelta = {-24, -24};
    picture.add<RawImage>().raycastTarget = false;
    buttons.push_back(&t.add<Button>());
  }

  QuizLayout& layout = canvas.add<QuizLayout>();
  const AnimalsLayout parts{&header, &board, &list};
  // The pointers are captured by value because the callback outlives this function's local
  // variables.
  layout.layout = [parts](Vec2 size) { layOut(size, parts); };

  SceneObject& winLayer = *finishGameScene(e, scene);

  SceneObject& game = e.create("Game8_Animals");
  game.add<SoundPlayer>();
  auto& animals = game.add<Game8_Animals>();
  // Each pass adds one entry to every list, even a null clip, so that all lists stay indexed by
  // animal.
  for (int i = 0; i < kAnimalCount; ++i) {
    animals._animals_texture.push_back(animalPictureName(i));
    animals._animals_sound_en.push_back(res.clip(animalClipName(1, i)));
    animals._animals_sound_es.push_back(res.clip(animalClipName(2, i)));
    animals._animals_sound_pt.push_back(res.clip(animalClipName(3, i)));
    // An animal whose call is its name asks with its name in the menu's language.
    const std::string call = animalCallName(i);
    // An empty call name has two meanings. The turtle counts as having a sound, so its spoken name
    // takes the call's place; the hedgehog does not, so its entry stays null and the game plays
    // its name instead.
    const bool named = call.empty() && Game8_Animals::animalHasSound(i);
    const int language = Game8_Animals::questionLanguage(GameHelper::IDIOMA);
    animals._animals_sound.push_back(named          ? res.clip(animalClipName(language, i))
                                     : call.empty() ? nullptr
                                                    : res.clip(call));
  }
  animals.WinLayer = &winLayer;
  animals.touch_list = &list;
  animals.element_text = &text;
  animals.element_sound = &sound;
  animals.board = &board;
  animals.soundAcierto = res.clip("sfx/right");
  animals.soundFallo = res.clip("sfx/wrong");
  animals.soundComplete = res.clip("sfx/complete");
  nameClick.addClick([&animals] { animals.onClickPlayName(); });
  soundClick.addClick([&animals] { animals.onClickPlaySound(); });
  // The index is captured by value, as each button needs its own; the game component is captured
  // by reference and must live as long as the buttons can be pressed.
  for (int i = 0; i < int(buttons.size()); ++i)
    buttons[size_t(i)]->addClick([&animals, i] { animals.onClickElement(i); });
}

}  // namespace

const GameModule& animalsGame() {
  // Built once, on the first call; later calls return the same module.
  static const GameModule module = [] {
    MenuEntry slot = menuSlot(8, "Game8_Animals", {"Animals", "Animales", "Animais"}, kit::palette::yellow,
                              drawAnimalsIcon);
    // Set before the slot is copied into the module, since a later change would not reach that
    // copy.
    slot.keepsOrientation = true;
    return GameModule{{{slot, buildAnimalsScene}}, addAnimalAssets, {}};
  }();
  return module;
}

}  // namespace wumbly
