// The main menu: a top bar (parents' gate, title, languages, difficulty), the
// games' slots in two rows (of six for twelve games), and the difficulty and
// rate dialogs.
#include <algorithm>
#include <array>
#include <string>

#include "ads/ad_button.h"
#include "platform/audio/sound_player.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/services/resources.h"
#include "platform/ui/dialog.h"
#include "platform/ui/ui.h"
#include "shell/language_caption.h"
#include "shell/main_menu.h"
#include "shell/shell_scenes.h"
#include "shell/shell_ui.h"

namespace wumbly {

namespace {

using namespace shell_ui;

// The text follows the language the child picks, from the next frame on.
Text& follows(Text& t, Wordings w) {
  t.object().add<LanguageCaption>().byLanguage = std::move(w);
  return t;
}

void buildTopBar(Engine& engine, SceneObject& canvas, MainMenu& menu) {
  // The gate: a press-and-hold button whose ring fills while it is held.
  Button& gate = button(engine, canvas, "btnParents", "ui/gate", {-800, 410}, {180, 180}, nullptr);
  Image& fillImage = image(engine, gate.object(), "parentalImage", "ui/gate_fill", {0, 0}, {180, 180});
  fillImage.raycastTarget = false;
  fillImage.type = ImageType::Filled;
  fillImage.fillMethod = FillMethod::Radial360;
  fillImage.setFillAmount(0);
  menu.parentalImage = &fillImage;
  gate.onPointerDown.push_back([&menu] { menu.OnPointerDownParental(); });
  gate.onPointerUp.push_back([&menu] { menu.OnPointerUpParental(); });
  // Right of the gate's centre, so that even the longest wording starts
  // inside the screen's left edge.
  follows(caption(engine, canvas, "txtParents", "Parents: hold", {-775, 282}, {330, 60}, 42),
          {"Parents: hold", "Padres: mantener", "Pais: segurar"});

  caption(engine, canvas, "txtTitle", "Wumbly", {-90, 410}, {700, 170}, 130);

  // Languages: each flag says its language's name when pressed.
  struct Flag {
    const char* name;
    const char* picture;
    int lan;
    float x;
    RawImage* MainMenu::*field;
  };
  const std::array<Flag, 3> flags{{{"btnUsa", "flags/en", 1, 380, &MainMenu::btnUsa},
                                   {"btnEs", "flags/es", 2, 530, &MainMenu::btnEs},
                                   {"btnPt", "flags/pt", 3, 680, &MainMenu::btnPt}}};
  for (const Flag& f : flags) {
    SceneObject& o = node(engine, canvas, f.name, {f.x, 410}, {136, 136});
    RawImage& raw = o.add<RawImage>();
    raw.texture = engine.resources().picture(f.picture);
    const int lan = f.lan;
    o.add<Button>().addClick([&menu, lan] { menu.selectLanguageWithSound(lan); });
    menu.*f.field = &raw;
  }

  // The difficulty button shows the chosen level's picture.
  Button& dif = button(engine, canvas, "btnDificultad", "ui/difficulty_button", {840, 410}, {150, 150},
                       [&menu] { menu.openDifficultyScreen(true); });
  for (auto [name, picture] :
       {std::pair{"ImagenFacil", "difficulty/easy"}, std::pair{"ImagenMedio", "difficulty/medium"},
        std::pair{"ImagenDificil", "difficulty/hard"}})
    image(engine, dif.object(), name, picture, {0, 0}, {110, 110}).raycastTarget = false;
  menu.btnDificultad = &dif.object();
}

// Two rows of slots, in reading order: six to a row as the menu was drawn for,
// more (each smaller) once there are more than twelve.
constexpr int kColumns = 6;
constexpr float kSpacing = 290;

void buildSlots(Engine& engine, SceneObject& canvas, MainMenu& menu) {
  int last = 0;
  for (const MenuEntry& e : menu.entries) last = std::max(last, e.slot);
  const int columns = std::max(kColumns, (last + 1) / 2);
  const float shrink = float(kColumns) / float(columns);
  const float spacing = kSpacing * shrink;
  for (const MenuEntry& entry : menu.entries) {
    if (entry.slot <= 0) continue;
    const int i = entry.slot - 1, number = entry.slot;
    const float x = spacing * (float(i % columns) - float(columns - 1) / 2);
    const float y = i < columns ? 110.f : -250.f;
    Button& slot = button(engine, canvas, "Slot" + std::to_string(number), menuIconName(number), {x, y},
                          {240, 240}, [&menu, number] { menu.loadGame(number); });
    if (shrink < 1) slot.object().setLocalScale({shrink, shrink, 1});
    follows(caption(engine, slot.object(), "txtName", entry.caption[0], {0, -150}, {280, 56}, 42),
            entry.caption);
    if (!entry.lockKey.empty()) {
      // Over the icon: a press asks for a rewarded video; once one was
      // watched the lock stays away.
      Button& lock = button(engine, slot.object(), "Lock", "ui/lock", {0, 0}, {240, 240}, nullptr);
      lock.object().add<ADButton>().key = entry.lockKey;
    }
  }
}

void buildDifficultyScreen(Engine& engine, SceneObject& canvas, MainMenu& menu) {
  SceneObject& panel = dialog(engine, canvas, "diffultyScreen", {1240, 680});
  follows(label(engine, panel, "txtDifficulty", "Difficulty", {0, 235}, {900, 110}, 80),
          {"Difficulty", "Dificultad", "Dificuldade"});
  struct Level {
    const char* name;
    const char* picture;
    Wordings caption;
    int dif;
    float x;
    SceneObject* MainMenu::*field;
  };
  const std::array<Level, 3> levels{
      {{"btnFacil", "difficulty/easy", {"Easy", "Fácil", "Fácil"}, 1, -380, &MainMenu::btnFacil},
       {"btnMedio", "difficulty/medium", {"Medium", "Medio", "Médio"}, 2, 0, &MainMenu::btnMedio},
       {"btnDificil", "difficulty/hard", {"Hard", "Difícil", "Difícil"}, 3, 380, &MainMenu::btnDificil}}};
  for (const Level& l : levels) {
    const int dif = l.dif;
    Button& b = button(engine, panel, l.name, l.picture, {l.x, -10}, {300, 300},
                       [&menu, dif] { menu.selectDifficulty(dif); });
    // Not chosen: the same picture, darkened over the top.
    Image& shade =
        image(engine, b.object(), "disabled", l.picture, {0, 0}, {300, 300}, Color{0.25f, 0.25f, 0.3f, 0.6f});
    shade.raycastTarget = false;
    // On the panel, not the button, so the captions stay in line when the
    // chosen button grows.
    follows(label(engine, panel, "txt" + l.caption[0], l.caption[0], {l.x, -215}, {320, 80}, 60), l.caption);
    menu.*l.field = &b.object();
  }
  Button& close = button(engine, panel, "btnExitGame", "ui/close", {560, 280}, {130, 130},
                         [&menu] { menu.closeDifficultyScreen(); });
  menu.btnExitGame = &close.object();
  menu.diffultyScreen = panel.parent();
  // Back closes the choice only where its close button offers that too.
  menu.diffultyScreen->get<Dialog>()->onBack = [&menu] {
    if (menu.btnExitGame && menu.btnExitGame->activeSelf()) menu.closeDifficultyScreen();
  };
  menu.diffultyScreen->setActive(false);
}

void buildRateDialog(Engine& engine, SceneObject& canvas, MainMenu& menu) {
  SceneObject& panel = dialog(engine, canvas, "rateDialog", {1180, 600});
  menu.txtRateDialog =
      &label(engine, panel, "txtRateDialog", "Your opinion matters!\nWould you like to rate this app?",
             {0, 100}, {1100, 260}, 56);
  Button& yes = button(engine, panel, "btnRateYes", "ui/button_wide", {-250, -170}, {400, 150},
                       [&menu] { menu.openLinkRateAndClose(); });
  menu.txtRateYes = &caption(engine, yes.object(), "txtRateYes", "Yes", {0, 0}, {380, 130}, 64);
  Button& no = button(engine, panel, "btnRateNo", "ui/button_wide", {250, -170}, {400, 150},
                      [&menu] { menu.closeRateDialog(); });
  menu.txtRateNo = &caption(engine, no.object(), "txtRateNo", "No", {0, 0}, {380, 130}, 64);
  menu.rateDialog = panel.parent();
  menu.rateDialog->get<Dialog>()->onBack = [&menu] { menu.closeRateDialog(); };
  menu.rateDialog->setActive(false);
}

}  // namespace

void buildMainMenu(Engine& engine, const MenuEntries& entries) {
  SceneObject& canvas = screenRoot(engine);
  SceneObject& root = engine.create("MainMenu");
  root.add<SoundPlayer>();
  MainMenu& menu = root.add<MainMenu>();
  menu.entries = entries;
  menu.soundTouch = engine.resources().clip("sfx/touch");
  for (int lan = 1; lan <= 3; ++lan)
    menu.arraySoundIdiomes[size_t(lan - 1)] = engine.resources().clip("lang/" + std::to_string(lan));

  background(engine, canvas, "ui/background_menu");
  buildTopBar(engine, canvas, menu);
  buildSlots(engine, canvas, menu);
  // Dialogs last, so they draw over the menu and catch its presses.
  buildDifficultyScreen(engine, canvas, menu);
  buildRateDialog(engine, canvas, menu);
}

}  // namespace wumbly
