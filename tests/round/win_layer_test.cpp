// The end-of-round overlay: what it shows and plays, when, and where its
// buttons lead; and the game-over label that shares its interstitial request.
#include "round/win_layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/ad_empty.h"
#include "platform/core/process_state.h"
#include "platform/core/scene_object.h"
#include "platform/core/trace.h"
#include "platform/render/render_components.h"
#include "platform/runner/engine_runner.h"
#include "platform/ui/ui.h"
#include "round/game_over.h"
#include "round/overlay_particles.h"
#include "round/shared_assets.h"
#include "round/win_script.h"
#include "shell/game_helper.h"

namespace wumbly {
namespace {

// Opens the round's closing overlay in a running engine and checks its timeline, its captions and
// where its buttons lead. The fixture builds the layer inside a scene, puts in an ad service that
// only counts requests, and sorts trace events into sounds, logs and scene loads. A test chooses
// the win or lose form before starting the scene, opens the layer, then steps frames until a
// condition holds and compares the game time passed since opening. The game-over test uses the
// same counting ads with a runner of its own.
class CountingAds : public AdEmpty {
 public:
  int chaPing = 0, native = 0;
  void ADShowChaPing() override { ++chaPing; }
  void ADShowNative(bool) override { ++native; }
};

struct Heard {
  std::string kind, text;
  double at;
};

struct WinLayerTest : ::testing::Test {
  EngineRunner rt;
  Engine& e = rt.engine();
  CountingAds ads;
  std::vector<Heard> heard;
  std::vector<std::string> loads;
  SceneObject* layer = nullptr;
  // Read when the scene is built, so a test has to set it before starting the scene.
  bool winForm = true;

  WinLayerTest() {
    resetProcessState();
    // The app reaches ads through this global pointer, which here refers to a member of the
    // fixture; the destructor has to clear it before that member goes.
    AdEmpty::Instance = &ads;
    e.log().setSink([](const std::string&) {});
    e.setResources(std::make_unique<testing::SharedAssets>());
    e.trace().listen([this](const TraceEvent& ev) {
      if (ev.kind == "sound") heard.push_back({"sound", ev.text("clip"), e.clock().time});
      if (ev.kind == "log") heard.push_back({"log", ev.text("text"), e.clock().time});
      if (ev.kind == "scene") loads.push_back(ev.text("name"));
    });
    e.scenes().add("Round", [this](Engine& en) {
      SceneObject& canvas = en.create("Canvas");
      canvas.add<Canvas>();
      // Assigned on each build, so after a reload it refers to the new scene's layer and not to
      // the destroyed one.
      layer = &addWinLayer(en, canvas);
      layer->get<WinScript>()->WIN_TEXT = winForm;
    });
    e.scenes().add("MainMenu", [](Engine& en) { en.create("Menu"); });
  }
  ~WinLayerTest() override {
    AdEmpty::Instance = nullptr;
    resetProcessState();
  }

  // This and the helpers below look things up through the layer on each call, so they stay right
  // after a reload; a reference kept across a load would not.
  WinScript& win() { return *layer->get<WinScript>(); }
  SceneObject& headline() { return *win().textWin; }
  SceneObject& menu() { return *win().menuExit; }
  ParticleSystem& particles() { return *layer->find("Particles")->get<ParticleSystem>(); }
  ParticleSystem& stars() { return *layer->find("Particles/Stars")->get<ParticleSystem>(); }

  // Opens the layer between two frames, as a game's timed sequence would, and
  // returns the moment it opened.
  double open() {
    rt.step();
    layer->setActive(true);
    return e.clock().time;
  }
  // Frames until `done` holds; the time it first held, relative to `from`.
  template <class F>
  double firstTime(double from, F done, double limit = 8) {
    // The condition is tried before any step, so one that already holds costs no frame.
    while (!done()) {
      // A condition that never comes true gives -1 after the limit, which fails the lower bounds
      // below instead of looping for ever.
      if (e.clock().time - from > limit) return -1;
      rt.step();
    }
    return e.clock().time - from;
  }
};

// State is looked at only between frames, so something due at 1.8 s may be seen up to one frame
// late; the tiny extra covers rounding.
constexpr double kFrame = EngineRunner::kStep + 1e-6;

TEST_F(WinLayerTest, AWinAnnouncesAtOnceCelebratesFromOnePointEightAndOffersButtonsAtFive) {
  GameHelper::IDIOMA = 3;  // captions do not follow the interface language
  rt.start("Round");
  EXPECT_FALSE(layer->activeInHierarchy());
  const double t0 = open();

  // No frame has run since the layer was activated, so the request, the sound and the captions
  // must all come from the activation itself.
  EXPECT_EQ(ads.chaPing, 1);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back().text, "sfx/win");
  EXPECT_TRUE(headline().activeInHierarchy());
  EXPECT_EQ(headline().get<Text>()->text, "干得好!");
  EXPECT_EQ(win().txtContinue->text, "继续");
  EXPECT_EQ(win().txtExit->text, "退出");
  EXPECT_FALSE(menu().activeInHierarchy());
  EXPECT_FALSE(particles().isPlaying());

  const double on = firstTime(t0, [&] { return particles().isPlaying(); });
  // The small allowance is for rounding in the summed frame times, not for an early start.
  EXPECT_GE(on, 1.8 - 1e-9);
  EXPECT_LT(on, 1.8 + kFrame);
  EXPECT_TRUE(particles().looping);
  EXPECT_TRUE(stars().looping) << "the child system celebrates with its parent";
  EXPECT_TRUE(stars().isPlaying());
  EXPECT_TRUE(headline().activeInHierarchy());

  // Also measured from the opening, so the celebration lasts about 3.2 s, from 1.8 to 5.0.
  const double off = firstTime(t0, [&] { return !particles().isPlaying(); });
  EXPECT_GE(off, 5.0 - 1e-9);
  EXPECT_LT(off, 5.0 + kFrame);
  EXPECT_FALSE(particles().looping);
  EXPECT_FALSE(stars().isPlaying());
  EXPECT_FALSE(particles().particles().empty()) << "particles in flight live out their lifetime";
  EXPECT_FALSE(headline().activeInHierarchy());
  EXPECT_TRUE(menu().activeInHierarchy());
  // Still one: neither the celebration nor the buttons ask for another ad.
  EXPECT_EQ(ads.chaPing, 1);
}

TEST_F(WinLayerTest, ALoseOverlayConsolesWithoutHeadlineOrParticlesAndLeavesOtherParticlesAlone) {
  winForm = false;
  rt.start("Round");
  const double t0 = open();
  EXPECT_EQ(heard.back().text, "sfx/lose");
  // Someone else's celebration is running: the lose form must not stop it.
  OverlayParticles::ShowContinuousParticles(e);
  ASSERT_TRUE(particles().isPlaying());
  EXPECT_EQ(ads.chaPing, 1);
  EXPECT_FALSE(headline().activeInHierarchy());

  const double shown = firstTime(t0, [&] {
    // The condition runs once before each step, so the headline is checked on each frame up to the
    // buttons and not only at the end.
    EXPECT_FALSE(headline().activeInHierarchy());
    return menu().activeInHierarchy();
  });
  EXPECT_GE(shown, 5.0 - 1e-9);
  EXPECT_LT(shown, 5.0 + kFrame);
  EXPECT_TRUE(particles().isPlaying()) << "no particle stop in the lose form";
  EXPECT_EQ(win().txtContinue->text, "继续");
}

TEST_F(WinLayerTest, ALoseOverlayNeverStartsParticles) {
  winForm = false;
  rt.start("Round");
  open();
  // Six seconds goes past both the 1.8 s start and the 5 s end of the win sequence.
  rt.advance(6);
  EXPECT_FALSE(particles().isPlaying());
  EXPECT_TRUE(particles().particles().empty());
}

TEST_F(WinLayerTest, OpeningAgainRunsTheWholeSequenceAgain) {
  rt.start("Round");
  double t0 = open();
  firstTime(t0, [&] { return menu().activeInHierarchy(); });
  layer->setActive(false);
  rt.step();
  // The start time is taken again, because the second run is timed from its own opening.
  t0 = open();
  EXPECT_EQ(ads.chaPing, 2);
  EXPECT_TRUE(headline().activeInHierarchy());
  // The buttons shown by the first run must be hidden again at once, without waiting for a frame.
  EXPECT_FALSE(menu().activeInHierarchy());
  const double shown = firstTime(t0, [&] { return menu().activeInHierarchy(); });
  EXPECT_NEAR(shown, 5.0, kFrame);
}

TEST_F(WinLayerTest, ScaledTimeStoppedHoldsTheSequence) {
  rt.start("Round");
  const double t0 = open();
  e.clock().timeScale = 0;
  rt.advance(10);
  EXPECT_FALSE(particles().isPlaying());
  EXPECT_FALSE(menu().activeInHierarchy());
  e.clock().timeScale = 1;
  // Game time stood still during the ten seconds above, so the old start time still holds and the
  // full five seconds are left to run.
  EXPECT_NEAR(firstTime(t0, [&] { return menu().activeInHierarchy(); }), 5.0, kFrame);
}

TEST_F(WinLayerTest, TheBigButtonsPlayTheSameSceneAgainOrGoBackToTheMenu) {
  rt.start("Round");
  const double t0 = open();
  firstTime(t0, [&] { return menu().activeInHierarchy(); });
  rt.step();
  for (const char* name : {"btnContinue", "btnExit"}) {
    const ScreenRect r = screenRect(e, *menu().find(name));
    // A lower limit in screen pixels, measured after layout, that keeps both buttons easy to
    // press.
    EXPECT_GE(r.w, 120) << name;
    EXPECT_GE(r.h, 120) << name;
  }

  // Forgets the load that started the test, so the list holds only what the buttons cause.
  loads.clear();
  rt.tap(screenRect(e, *menu().find("btnContinue")).centre());
  EXPECT_EQ(loads, (std::vector<std::string>{"Round"}));
  EXPECT_EQ(GameHelper::interstitialShowsForTests(), 1);
  EXPECT_FALSE(layer->activeInHierarchy()) << "the reloaded scene starts with a closed layer";

  // The layer opened here belongs to the reloaded scene, so its sequence has to run through before
  // the exit button can be pressed.
  const double t1 = open();
  firstTime(t1, [&] { return menu().activeInHierarchy(); });
  rt.step();
  rt.tap(screenRect(e, *menu().find("btnExit")).centre());
  EXPECT_EQ(loads, (std::vector<std::string>{"Round", "MainMenu"}));
  // The count runs on from the first button, so each of the two presses accounts for one show.
  EXPECT_EQ(GameHelper::interstitialShowsForTests(), 2);
}

TEST_F(WinLayerTest, TheOpenLayerKeepsPressesOffTheGameBehindIt) {
  int pressed = 0;
  e.scenes().add("Board", [&](Engine& en) {
    SceneObject& canvas = en.create("Canvas");
    canvas.add<Canvas>();
    SceneObject& b = en.create("Card", &canvas);
    b.rect().stretch();
    b.add<Image>();
    b.add<Button>().addClick([&] { ++pressed; });
    // The layer is added after the full-screen card, which puts it in front; while it is closed
    // the first tap still reaches the card.
    layer = &addWinLayer(en, canvas);
  });
  rt.start("Board");
  rt.tap(Vec2{100, 100});
  EXPECT_EQ(pressed, 1);
  open();
  rt.tap(Vec2{100, 100});
  // The same tap as before, now caught by the open layer, so the count does not move.
  EXPECT_EQ(pressed, 1);
}

TEST(GameOverTest, EachActivationLogsAndAsksForAnInterstitial) {
  CountingAds ads;
  AdEmpty::Instance = &ads;
  EngineRunner rt;
  std::vector<std::string> lines;
  rt.engine().log().setSink([&](const std::string& l) { lines.push_back(l); });
  SceneObject& label = rt.engine().create("GameOver");
  // Switched off before the component is added, so that adding it does not count as an activation;
  // the zero below checks this.
  label.setActive(false);
  label.add<GameOver>();
  rt.step();
  EXPECT_EQ(ads.chaPing, 0);
  label.setActive(true);
  label.setActive(false);
  label.setActive(true);
  // On, off and on again makes two activations, each acted on at once with no frame between them.
  EXPECT_EQ(ads.chaPing, 2);
  EXPECT_EQ(lines, (std::vector<std::string>{"游戏结束", "游戏结束"}));
  // The ads object is local to this test, so the global pointer must not outlive it.
  AdEmpty::Instance = nullptr;
}

}  // namespace
}  // namespace wumbly
