// The small components other screens place: exit and back buttons, the rate
// panel suppressor, the portrait request and the camera sizing.
#include <gtest/gtest.h>

#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/runner/recording_device.h"
#include "platform/ui/screen.h"
#include "shell/back_to_menu.h"
#include "shell/close_rate_panel.h"
#include "shell/exit.h"
#include "shell/screen_orientation_p.h"
#include "shell/shell_fixture.h"
#include "shell/u_pixel_perfect_camera.h"

namespace wumbly::testing {
namespace {

// Starts on FirstScene, so that arriving at the menu or at Credits is a visible change. Credits is
// registered here because an exit button without other flags leads there.
class ShellComponentsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    app = launch();
    app->engine().scenes().add("Credits", [](Engine& e) { e.create("Credits"); });
    app->start("FirstScene");
    app->rt().step();
  }
  // The fields are set after add() but before the first frame, because the interstitial is
  // requested by then and depends on showIntestitial. The reference returned belongs to the
  // engine's object.
  Exit& exitButton(bool toMainMenu, bool toExitApp, bool showIntestitial) {
    Exit& x = app->engine().create("btnExit").add<Exit>();
    x.toMainMenu = toMainMenu;
    x.toExitApp = toExitApp;
    x.sceneName = "Credits";
    x.showIntestitial = showIntestitial;
    app->rt().step();  // its first frame
    return x;
  }
  std::unique_ptr<AppRun> app;
  CountingAds ads;
};

// Both ways out are switched on to show which wins: the menu does, and no quit is asked for. The
// load is pending when onTouchExit returns, and the scene changes with the next frame.
TEST_F(ShellComponentsTest, ExitToTheMenuShowsTheInterstitialAsksForANativeAdAndLoadsInOneCall) {
  AdEmpty::Instance = &ads;
  Exit& x = exitButton(true, true, true);
  ASSERT_NE(GameHelper::interstitial(), nullptr) << "requested before its first frame";

  x.onTouchExit();
  EXPECT_EQ(GameHelper::interstitialShowsForTests(), 1);
  EXPECT_EQ(ads.native, (std::vector<bool>{true}));
  EXPECT_TRUE(app->engine().scenes().loadPending()) << "the load is asked for in the same call";
  EXPECT_FALSE(app->device().quitRequested()) << "the menu wins over quitting";
  app->rt().step();
  EXPECT_EQ(app->engine().scenes().activeName(), "MainMenu");
}

// The test sets no AdEmpty::Instance and requests no interstitial, so leaving must not depend on
// either.
TEST_F(ShellComponentsTest, ExitWithoutAnAdvertisingManagerStillLeaves) {
  Exit& x = exitButton(true, false, false);
  EXPECT_EQ(GameHelper::interstitial(), nullptr);
  x.onTouchExit();
  app->rt().step();
  EXPECT_EQ(app->engine().scenes().activeName(), "MainMenu");
  EXPECT_EQ(GameHelper::interstitialShowsForTests(), 0);
}

// The device merely records the request to quit, so the run goes on and a second button can be
// tried in it. With both flags off, sceneName decides.
TEST_F(ShellComponentsTest, ExitQuitsOrGoesToItsScene) {
  AdEmpty::Instance = &ads;
  exitButton(false, true, false).onTouchExit();
  EXPECT_TRUE(app->device().quitRequested());
  exitButton(false, false, false).onTouchExit();
  app->rt().step();
  EXPECT_EQ(app->engine().scenes().activeName(), "Credits");
  EXPECT_TRUE(ads.native.empty()) << "only the way to the menu asks for an ad";
}

TEST_F(ShellComponentsTest, BackToMenuReturnsToTheStartScreen) {
  app->engine().scenes().load("MainMenu");
  app->rt().step();
  app->engine().create("btnBack").add<BackToMenu>().ClickBackButton();
  app->rt().step();
  EXPECT_EQ(app->engine().scenes().activeName(), "FirstScene");
}

// Adding the component closes the panel at once, and a later activation is undone before setActive
// returns: no frame is run between the calls and the checks.
TEST_F(ShellComponentsTest, RatePanelCanNeverStayOpen) {
  SceneObject& panel = app->engine().create("RatePanel");
  panel.add<CloseRatePanel>();
  EXPECT_FALSE(panel.activeSelf());
  app->forget();
  panel.setActive(true);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(app->logLines(), (std::vector<std::string>{"close rate panel"}));
}

// Landscape is set while the object is inactive, so the portrait found at the end can only come
// from the second activation.
TEST_F(ShellComponentsTest, PortraitIsAskedForAgainOnEveryActivation) {
  Screen& screen = app->engine().screen();
  SceneObject& o = app->engine().create("Portrait");
  o.add<ScreenOrientationP>();
  EXPECT_EQ(screen.orientation(), Orientation::Portrait);
  EXPECT_GT(screen.height(), screen.width());
  o.setActive(false);
  screen.setOrientation(Orientation::LandscapeLeft);
  o.setActive(true);
  EXPECT_EQ(screen.orientation(), Orientation::Portrait);
}

// The orthographic size is half the view height in world units: 1080 / (2 * 100) = 5.4 and 720 /
// (2 * 50) = 7.2. The width plays no part.
TEST(UPixelPerfectCameraTest, OneWorldUnitSpansPixelsToUnitsPixels) {
  struct Case {
    int height;
    float pixelsToUnits;
    float size;
  };
  for (const Case& c : {Case{1080, 100, 5.4f}, Case{720, 50, 7.2f}}) {
    Engine engine({1920, c.height, 1});
    SceneObject& o = engine.create("Main Camera");
    // Kept inactive while the components are added, so that pixelsToUnits has its value before the
    // activation below makes the component size the camera.
    o.setActive(false);
    Camera& cam = o.add<Camera>();
    o.add<UPixelPerfectCamera>().pixelsToUnits = c.pixelsToUnits;
    o.setActive(true);
    EXPECT_FLOAT_EQ(cam.orthographicSize, c.size);
  }
}

}  // namespace
}  // namespace wumbly::testing
