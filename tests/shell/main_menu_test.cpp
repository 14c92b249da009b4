// The main menu as a child and a parent use it: what a fresh install shows,
// the rate dialog's rhythm across launches, language and difficulty kept
// between launches, the launcher table, and the press-and-hold gate.
#include "shell/main_menu.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/core/scene_object.h"
#include "platform/ui/screen.h"
#include "shell/settings_keys.h"
#include "shell/shell_fixture.h"
#include "shell/test_menu.h"

namespace wumbly::testing {
namespace {

using MainMenuTest = ShellTest;

// Alpha of a flag whose language is not the chosen one, about 0.314. The tests compare it with
// EXPECT_EQ, so it has to be worked out in float as 80/255; a rounded 0.31f would fail.
constexpr float kDim = 80.f / 255.f;

// The device speaks Spanish and the menu still starts with IDIOMA 1, so the device language has no
// say in the interface language. The start also stores both defaults and the first count.
TEST_F(MainMenuTest, FreshInstallOnASpanishDeviceStartsInEnglishOnEasy) {
  auto app = launch(SystemLanguage::Spanish);
  showTestMenu(*app);
  app->start("MainMenu");
  app->rt().step();

  EXPECT_EQ(GameHelper::IDIOMA, 1);
  EXPECT_EQ(GameHelper::DIFICULTAD, 1);
  EXPECT_FALSE(GameHelper::FIRST_TIME);
  EXPECT_EQ(app->setting("LANGUAGE"), 1);
  EXPECT_EQ(app->setting("DIFICULTAD"), 1);
  EXPECT_EQ(app->setting("RATE_COUNT"), 1);
  EXPECT_FALSE(app->active("Canvas/rateDialog")) << "no rate dialog on the very first start";
  EXPECT_FALSE(app->active("Canvas/diffultyScreen"));
  EXPECT_EQ(alphaOf(*app, "Canvas/btnUsa"), 1.f);
  EXPECT_EQ(alphaOf(*app, "Canvas/btnEs"), kDim);
  EXPECT_EQ(alphaOf(*app, "Canvas/btnPt"), kDim);
  EXPECT_TRUE(app->active("Canvas/btnDificultad/ImagenFacil"));
  EXPECT_FALSE(app->active("Canvas/btnDificultad/ImagenMedio"));
  EXPECT_EQ(app->engine().screen().sleepTimeout(), Screen::kNeverSleep);
  // Slot names count from 1, and they exist here because showTestMenu ran before the scene
  // started.
  for (int i = 1; i <= 12; ++i) EXPECT_TRUE(app->active("Canvas/Slot" + std::to_string(i))) << i;
}

// The log is not cleared between the two starts, so a count of 1 covers both. The rate counter, in
// contrast, moves on each time: 0 to 1, then 1 to 2.
TEST_F(MainMenuTest, AdsAreAnnouncedOnlyOnTheFirstMenuStartOfAProcess) {
  auto app = launch();
  app->start("MainMenu");
  app->rt().step();
  app->engine().scenes().load("MainMenu");
  app->rt().advance(0.1);
  const auto lines = app->logLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "-- Init Ads --"), 1);
  EXPECT_EQ(app->setting("RATE_COUNT"), 2) << "a return to the menu counts as a start";
}

// One start of the menu: the count is tested as it was stored and raised afterwards, so a stored
// 15 opens the dialog and leaves 16 behind.
struct RateCase {
  int storedCount;
  bool opens;
  int next;  // what the start stores
};

// Joins the shell fixture, which brings stored() and launch(), with the gtest parameter, so each
// row runs as a test with its own SetUp.
class RateDialogRhythm : public ShellTest, public ::testing::WithParamInterface<RateCase> {};

// Zero divides by fifteen as well, hence "positive": a first start must not ask for a rating. The
// count has to be stored before launch() so that the start finds it.
TEST_P(RateDialogRhythm, OpensOnPositiveMultiplesOfFifteen) {
  stored("RATE_COUNT", GetParam().storedCount);
  auto app = launch();
  app->start("MainMenu");
  app->rt().step();
  EXPECT_EQ(app->active("Canvas/rateDialog"), GetParam().opens);
  EXPECT_EQ(app->setting("RATE_COUNT"), GetParam().next);
}

// Rows sit on and beside the multiples. INT32_MAX leaves 7 when divided by 15, so a count stuck at
// the top keeps the dialog closed from then on.
INSTANTIATE_TEST_SUITE_P(MainMenuTest, RateDialogRhythm,
                         ::testing::Values(RateCase{0, false, 1}, RateCase{14, false, 15},
                                           RateCase{15, true, 16}, RateCase{16, false, 17},
                                           RateCase{30, true, 31}, RateCase{45, true, 46},
                                           // The count saturates at the top instead of overflowing.
                                           RateCase{INT32_MAX - 1, false, INT32_MAX},
                                           RateCase{INT32_MAX, false, INT32_MAX}),
                         [](const ::testing::TestParamInfo<RateCase>& i) {
                           // gtest accepts only letters, digits and underscores in these names and
                           // wants them unique, so two rows must not share a storedCount.
                           return "stored_" + std::to_string(i.param.storedCount);
                         });

// Launch n finds the count n - 1 left by the launches before it: the 16th reads 15 and the 31st
// reads 30. Nothing is stored by hand here, so this checks the whole chain of reading, raising and
// saving.
TEST_F(MainMenuTest, RateDialogComesOnThe16thAnd31stLaunch) {
  std::vector<int> openedOn;
  for (int launchNo = 1; launchNo <= 31; ++launchNo) {
    auto app = launch();
    app->start("MainMenu");
    app->rt().step();
    if (app->active("Canvas/rateDialog")) openedOn.push_back(launchNo);
  }
  EXPECT_EQ(openedOn, (std::vector<int>{16, 31}));
}

// The three texts of the rate dialog expected for one device language.
struct Wording {
  SystemLanguage device;
  std::string question, yes, no;
};

// Chinese has no wording of its own and shows the fallback to English. IDIOMA stays 1 in each
// case, which proves that the dialog does not take its language from there.
TEST_F(MainMenuTest, RateDialogSpeaksTheDeviceLanguageNotTheChosenOne) {
  const std::vector<Wording> cases{
      {SystemLanguage::Spanish, "Su opinión es importante, ¿le gustaría calificar esta aplicación?", "Si",
       "No"},
      {SystemLanguage::Portuguese, "A sua opinião é importante, que gostaria de votar neste aplicativo?",
       "Sim", "Não"},
      {SystemLanguage::Chinese, "Your opinion matters!\nWould you like to rate this app?", "Yes", "No"},
  };
  for (const Wording& w : cases) {
    // Has to be stored anew for each case: the previous start raised the count to 16, and 16 would
    // not open the dialog.
    stored("RATE_COUNT", 15);
    auto app = launch(w.device);
    app->start("MainMenu");
    app->rt().step();
    ASSERT_TRUE(app->active("Canvas/rateDialog"));
    MainMenu& m = app->menu();
    EXPECT_EQ(m.txtRateDialog->text, w.question);
    EXPECT_EQ(m.txtRateYes->text, w.yes);
    EXPECT_EQ(m.txtRateNo->text, w.no);
    EXPECT_EQ(GameHelper::IDIOMA, 1);
  }
}

TEST_F(MainMenuTest, RateYesOpensTheStorePageAndNoJustCloses) {
  stored("RATE_COUNT", 15);
  auto app = launch();
  app->start("MainMenu");
  app->rt().step();
  app->tap("Canvas/rateDialog/Panel/btnRateNo");
  EXPECT_FALSE(app->active("Canvas/rateDialog"));
  EXPECT_TRUE(app->device().openedUrls().empty());

  // Opens the dialog again directly instead of waiting for another fifteenth start. The list
  // checked below then holds a single address, since the earlier No added none.
  app->menu().openRateDialog();
  app->tap("Canvas/rateDialog/Panel/btnRateYes");
  EXPECT_FALSE(app->active("Canvas/rateDialog"));
  EXPECT_EQ(app->device().openedUrls(), (std::vector<std::string>{GameHelper::URL_ANDROID_MARKET_GAME}));
}

// Slot2 would answer a tap with a sound and a load if the press reached it. The count of 15 puts
// the open dialog in front of it.
TEST_F(MainMenuTest, OpenRateDialogSwallowsPressesMeantForTheMenu) {
  stored("RATE_COUNT", 15);
  auto app = launch();
  showTestMenu(*app);
  app->start("MainMenu");
  app->rt().step();
  // Drops what the start recorded, so that the empty sound list below speaks of the tap alone.
  app->forget();
  app->tap("Canvas/Slot2");
  app->rt().step();
  EXPECT_TRUE(app->sounds().empty());
  EXPECT_EQ(app->engine().scenes().activeName(), "MainMenu");
}

TEST_F(MainMenuTest, ChosenLanguageSpeaksItsNameAndIsKeptForTheNextLaunch) {
  {
    // The inner block ends the first run before the next launch, which can then know the choice
    // only from the stored setting.
    auto app = launch();
    showTestMenu(*app);
    app->start("MainMenu");
    app->rt().step();
    app->forget();
    app->tap("Canvas/btnEs");
    EXPECT_EQ(app->sounds(), (std::vector<std::string>{"lang/2"}));
    EXPECT_EQ(GameHelper::IDIOMA, 2);
    EXPECT_EQ(app->setting("LANGUAGE"), 2);
    EXPECT_EQ(alphaOf(*app, "Canvas/btnEs"), 1.f);
    EXPECT_EQ(alphaOf(*app, "Canvas/btnUsa"), kDim);
    // The flags change with the tap itself; the slot captions are looked at one frame later.
    app->rt().step();
    EXPECT_EQ(app->find("Canvas/Slot2/txtName")->get<Text>()->text, "Juego 2") << "captions follow the flag";
  }
  auto next = launch();
  next->start("MainMenu");
  next->rt().step();
  EXPECT_EQ(GameHelper::IDIOMA, 2);
  EXPECT_EQ(alphaOf(*next, "Canvas/btnEs"), 1.f);
  EXPECT_EQ(alphaOf(*next, "Canvas/btnUsa"), kDim);
  EXPECT_EQ(alphaOf(*next, "Canvas/btnPt"), kDim);
}

// Valid values are 1 to 3 for both settings. 0 and 4 lie just outside, the other two far outside,
// and all of them must be replaced in the store too, not just in memory.
TEST_F(MainMenuTest, StoredValuesOutOfRangeStartFromTheDefaultsAndStoreThem) {
  for (int bad : {0, 4, -7, 2147483647}) {
    SCOPED_TRACE(bad);
    // Stored again on each pass, because the start before it has already put 1 in place of the bad
    // value.
    stored("LANGUAGE", bad);
    stored("DIFICULTAD", bad);
    auto app = launch();
    app->start("MainMenu");
    app->rt().step();
    EXPECT_EQ(GameHelper::IDIOMA, 1);
    EXPECT_EQ(GameHelper::DIFICULTAD, 1);
    EXPECT_EQ(app->setting("LANGUAGE"), 1);
    EXPECT_EQ(app->setting("DIFICULTAD"), 1);
  }
}

// Two instances on one device: the other saves its language while this menu
// starts (between its read and its other saves). The start stores only what
// it changed, so the other's choice stands; a press on a language still stores.
TEST_F(MainMenuTest, ALanguageAnotherInstanceSavesWhileTheMenuStartsIsNotStoredOver) {
  stored("LANGUAGE", 1);
  stored("DIFICULTAD", 2);
  auto app = launch();
  // A second store over the same settings file plays the other instance.
  FileSettingsStore other(dir_.path() / "settings.txt");
  bool otherSaved = false;
  // The menu's first save raises a "setting" event, and the other instance writes in that moment,
  // after the menu has read LANGUAGE as 1. The flag is set before the write, so this happens once.
  app->engine().trace().listen([&](const TraceEvent& ev) {
    if (ev.kind != "setting" || otherSaved) return;
    otherSaved = true;
    other.setInt("LANGUAGE", 3);
  });
  app->start("MainMenu");
  app->rt().step();
  // If no save had raised the event, the other instance would have written nothing and the checks
  // below would prove nothing.
  ASSERT_TRUE(otherSaved);
  // A newly made store reads the file itself, so the answer does not depend on what the running
  // app remembers.
  EXPECT_EQ(FileSettingsStore(dir_.path() / "settings.txt").getInt("LANGUAGE", -1), 3);
  EXPECT_EQ(app->setting("DIFICULTAD"), 2);
  EXPECT_EQ(app->seen("setting", "key"), std::vector<std::string>{"RATE_COUNT"})
      << "a start that reads valid values stores only its count";
  app->tap("Canvas/btnEs");
  EXPECT_EQ(FileSettingsStore(dir_.path() / "settings.txt").getInt("LANGUAGE", -1), 2);
}

// Scale and greyed-out state of the three level buttons, and which picture
// the menu's difficulty button shows.
void expectLevelShown(AppRun& app, int dif) {
  // Both tables are in level order and dif counts from 1: with dif 2, index 1 must have scale 1,
  // no "disabled" overlay and its picture showing, while the other two have 0.9, the overlay and a
  // hidden picture. A failed ASSERT leaves this helper only, not the calling test.
  const char* buttons[] = {"btnFacil", "btnMedio", "btnDificil"};
  const char* images[] = {"ImagenFacil", "ImagenMedio", "ImagenDificil"};
  for (int i = 0; i < 3; ++i) {
    const bool chosen = i + 1 == dif;
    SceneObject* b = app.find(std::string("Canvas/diffultyScreen/Panel/") + buttons[i]);
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(b->localScale().x, chosen ? 1.f : 0.9f) << buttons[i];
    EXPECT_EQ(b->find("disabled")->activeSelf(), !chosen) << buttons[i];
    EXPECT_EQ(app.find(std::string("Canvas/btnDificultad/") + images[i])->activeSelf(), chosen) << images[i];
  }
}

// A fresh install stands on level 1, so the first tap on btnMedio is a change and the second one a
// confirmation. The same button therefore gives two different results.
TEST_F(MainMenuTest, OtherLevelMovesTheHighlightTheChosenOneClosesTheScreen) {
  {
    auto app = launch();
    app->start("MainMenu");
    app->rt().step();
    app->forget();
    app->tap("Canvas/btnDificultad");
    EXPECT_TRUE(app->active("Canvas/diffultyScreen"));
    EXPECT_TRUE(app->active("Canvas/diffultyScreen/Panel/btnExitGame"));
    EXPECT_EQ(app->sounds(), (std::vector<std::string>{"sfx/touch"}));

    app->tap("Canvas/diffultyScreen/Panel/btnMedio");
    EXPECT_TRUE(app->active("Canvas/diffultyScreen")) << "a new level only selects";
    EXPECT_EQ(GameHelper::DIFICULTAD, 2);
    EXPECT_EQ(app->setting("DIFICULTAD"), 2);
    expectLevelShown(*app, 2);

    app->tap("Canvas/diffultyScreen/Panel/btnMedio");
    EXPECT_FALSE(app->active("Canvas/diffultyScreen")) << "the chosen level closes the screen";

    app->tap("Canvas/btnDificultad");
    app->tap("Canvas/diffultyScreen/Panel/btnExitGame");
    EXPECT_FALSE(app->active("Canvas/diffultyScreen"));
  }
  auto next = launch();
  next->start("MainMenu");
  next->rt().step();
  EXPECT_EQ(GameHelper::DIFICULTAD, 2);
  // Checked while the difficulty screen is closed: the start has to set up the three buttons
  // without waiting for the screen to open.
  expectLevelShown(*next, 2);
  EXPECT_FALSE(next->active("Canvas/diffultyScreen"));
}

TEST_F(MainMenuTest, OpeningTheDifficultyScreenWithoutExitHidesItsCloseButton) {
  auto app = launch();
  app->start("MainMenu");
  app->rt().step();
  app->menu().openDifficultyScreen(false);
  EXPECT_TRUE(app->active("Canvas/diffultyScreen"));
  EXPECT_FALSE(app->active("Canvas/diffultyScreen/Panel/btnExitGame"));
}

// What one call of loadGame must leave behind: scene, orientation and control mode.
struct LaunchCase {
  int number;
  std::string scene;  // empty: loads nothing
  bool turnsLandscape;
  int gameControl;  // after the launch, starting from 5
};

// Numbers 0 and 13 lie just outside the twelve slots: they load nothing, yet still play the touch
// sound and turn the screen. Game 2 alone in this table keeps portrait; games 3 and 7 set the
// control to 0 and 1, and the rest leave it alone.
TEST_F(MainMenuTest, LauncherTable) {
  const std::vector<LaunchCase> cases{
      {0, "", true, 5},      {1, "Game1", true, 5}, {2, "Game2", false, 5},  {3, "Game3", true, 0},
      {4, "Game4", true, 5}, {7, "Game7", true, 1}, {12, "Game12", true, 5}, {13, "", true, 5},
  };
  for (const LaunchCase& c : cases) {
    auto app = launch();
    showTestMenu(*app);
    // Each scene has to be registered first, otherwise the load would be refused with a log line
    // and the table could not tell the games apart.
    for (const MenuEntry& e : testMenu())
      app->engine().scenes().add(e.scene, [](Engine& e) { e.create("Game"); });
    app->start("MainMenu");
    app->rt().step();
    // Portrait and the control value 5 are deliberate starting points: no row sets 5, so a 5
    // afterwards means untouched, and a turn to landscape becomes visible.
    app->engine().screen().setOrientation(Orientation::Portrait);
    GameHelper::GAME_CONTROL = 5;
    app->forget();

    app->menu().loadGame(c.number);
    app->rt().step();
    SCOPED_TRACE(c.number);
    EXPECT_EQ(app->engine().screen().orientation(),
              c.turnsLandscape ? Orientation::LandscapeLeft : Orientation::Portrait);
    EXPECT_EQ(app->sounds(), (std::vector<std::string>{"sfx/touch"}));
    EXPECT_EQ(GameHelper::GAME_CONTROL, c.gameControl);
    EXPECT_EQ(app->scenesLoaded(),
              c.scene.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.scene});
  }
}

// Takes the way through the slot's own button, where the table above calls loadGame directly. Game
// 7 must again give control 1.
TEST_F(MainMenuTest, SlotButtonLaunchesItsGame) {
  auto app = launch();
  showTestMenu(*app);
  app->engine().scenes().add("Game7", [](Engine& e) { e.create("Maze"); });
  app->start("MainMenu");
  app->rt().step();
  app->tap("Canvas/Slot7");
  EXPECT_EQ(app->engine().scenes().activeName(), "Game7");
  EXPECT_EQ(GameHelper::GAME_CONTROL, 1);
}

// No game scene is registered here, so Game1 is in the menu but cannot be loaded. The press must
// leave the menu running and name the scene in its single log line.
TEST_F(MainMenuTest, SlotWhoseGameIsNotBuiltLogsOneLineAndStays) {
  auto app = launch();
  showTestMenu(*app);
  app->start("MainMenu");
  app->rt().step();
  app->forget();
  app->tap("Canvas/Slot1");
  app->rt().step();
  EXPECT_EQ(app->engine().scenes().activeName(), "MainMenu");
  EXPECT_TRUE(app->scenesLoaded().empty());
  const auto lines = app->logLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\"Game1\""), std::string::npos) << lines[0];
}

// The locked pass has to come first: the stored Slot4 key lasts for the rest of the test and would
// unlock the slot in both passes.
TEST_F(MainMenuTest, OnlyALockedSlotCarriesALockAndItGoesOnceItsKeyIsStored) {
  for (bool watched : {false, true}) {
    SCOPED_TRACE(watched);
    if (watched) stored("Slot4", 1);
    auto app = launch();
    showTestMenu(*app);
    app->start("MainMenu");
    app->rt().step();
    for (int n = 1; n <= 12; ++n)
      EXPECT_EQ(app->active("Canvas/Slot" + std::to_string(n) + "/Lock"), n == 4 && !watched) << n;
  }
}

TEST_F(MainMenuTest, WithoutGamesTheMenuShowsNoSlots) {
  auto app = launch();
  app->start("MainMenu");
  app->rt().step();
  EXPECT_EQ(app->find("Canvas/Slot1"), nullptr);
  EXPECT_TRUE(app->active("Canvas/btnDificultad"));
}

// The gate: press and hold its centre for `seconds`, then let go.
class GateTest : public ShellTest {
 protected:
  // The gate's position is taken after the first frame of the menu, and the hold and release
  // helpers press at that same point.
  void SetUp() override {
    ShellTest::SetUp();
    app = launch();
    app->start("MainMenu");
    app->rt().step();
    gate = screenRect(app->engine(), *app->find("Canvas/btnParents")).centre();
  }
  // Leaves the finger down, so a test can look at the ring in mid-hold; release() has to follow to
  // end the press.
  void hold(double seconds) {
    app->rt().down(0, gate);
    app->rt().advance(seconds);
  }
  // The extra frame lets a scene load asked for on release take place before the test looks.
  void release() {
    app->rt().up(0, gate);
    app->rt().step();
  }
  float fill() { return app->menu().parentalImage->fillAmount(); }

  std::unique_ptr<AppRun> app;
  Vec2 gate;
};

// parentalTouch is static and would outlive the menu object, so it must be false again after the
// tap.
TEST_F(GateTest, QuickTapLeavesItClosedAndEmpty) {
  app->rt().tap(gate);
  app->rt().step();
  EXPECT_EQ(app->engine().scenes().activeName(), "MainMenu");
  EXPECT_EQ(fill(), 0.f);
  EXPECT_FALSE(MainMenu::parentalTouch);
}

// Half of the 2.5 s opening time gives a ring of 0.5. A further 1.3 s makes 2.55 s, where the fill
// must stop at exactly 1. The area opens on release, not when the ring is full.
TEST_F(GateTest, FullHoldFillsTheRingAndReleaseOpensTheParentsArea) {
  hold(1.25);
  EXPECT_NEAR(fill(), 0.5f, 0.02f);
  EXPECT_EQ(app->engine().scenes().activeName(), "MainMenu") << "nothing opens while the finger is down";
  app->rt().advance(1.3);
  EXPECT_EQ(fill(), 1.f);
  app->forget();
  release();
  EXPECT_EQ(app->engine().scenes().activeName(), "ParentalScreen");
  EXPECT_EQ(app->sounds(), (std::vector<std::string>{"sfx/touch"}));
}

TEST_F(GateTest, AHoldOfExactlyTheOpeningTimeOpens) {
  // 150 frames of 1/60 s summed in single precision fall just short of 2.5.
  hold(2.5);
  release();
  EXPECT_EQ(app->engine().scenes().activeName(), "ParentalScreen");
}

// Added together the holds make 3 s, more than the 2.5 s needed, so the menu would open the area
// if it kept the first one. Alone, the second gives 1.5 / 2.5 = 0.6.
TEST_F(GateTest, ShortHoldsDoNotAddUp) {
  hold(1.5);
  release();
  EXPECT_EQ(fill(), 0.f);
  hold(1.5);
  EXPECT_NEAR(fill(), 0.6f, 0.02f) << "the second hold starts from an empty ring";
  release();
  EXPECT_EQ(app->engine().scenes().activeName(), "MainMenu");
  EXPECT_EQ(fill(), 0.f);
}

TEST_F(GateTest, AHoldCutShortByLeavingTheMenuDoesNotCarryOver) {
  hold(1.0);
  app->engine().scenes().load("FirstScene");  // what Escape does
  app->rt().step();
  app->engine().scenes().load("MainMenu");
  // The finger has not been lifted since the first menu. Three seconds are longer than the opening
  // time, so a hold carried over into the new menu would be complete by now.
  app->rt().advance(3);
  app->rt().up(0, gate);  // the lost finger finally lifts
  app->rt().step();
  app->rt().tap(gate);
  app->rt().step();
  EXPECT_EQ(app->engine().scenes().activeName(), "MainMenu") << "a quick tap never opens the parents' area";
  EXPECT_EQ(fill(), 0.f);
}

}  // namespace
}  // namespace wumbly::testing
