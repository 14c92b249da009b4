// Back (Escape, Android's back key) as a child or parent meets it: an open
// dialog closes first; a screen with a back button leaves by pressing it,
// with the advertising request that button makes.
#include <gtest/gtest.h>

#include "app/key_input.h"
#include "games/kit/game_scene.h"
#include "platform/core/scene_object.h"
#include "platform/ui/dialog.h"
#include "shell/shell_fixture.h"

namespace wumbly::testing {
namespace {

// Each test opens a scene, presses back, and checks which dialog is still open, which scene is
// active and, in two tests, which native ad requests were made. A press goes through the app's key
// input, so the tests cover the way from key to dialog or back button. The scene changes only once
// no dialog is left to close.
class BackKeyTest : public ShellTest {
 protected:
  void back(AppRun& app) {
    KeyInput keys(app.engine());
    keys.press("Escape");
    keys.release("Escape");
    app.rt().step();
    app.rt().step();
  }
  std::string scene(AppRun& app) { return app.engine().scenes().activeName(); }
};

TEST_F(BackKeyTest, OnTheMenuADialogClosesBeforeTheMenuIsLeft) {
  // Stored before the launch, so the app already finds the count when it starts.
  stored("RATE_COUNT", 15);  // the rate dialog opens on this start
  auto app = launch();
  app->start("MainMenu");
  app->rt().step();
  ASSERT_TRUE(app->active("Canvas/rateDialog"));
  back(*app);
  EXPECT_FALSE(app->active("Canvas/rateDialog"));
  EXPECT_EQ(scene(*app), "MainMenu");

  app->tap("Canvas/btnDificultad");
  ASSERT_TRUE(app->active("Canvas/diffultyScreen"));
  back(*app);
  EXPECT_FALSE(app->active("Canvas/diffultyScreen"));
  EXPECT_EQ(scene(*app), "MainMenu");

  back(*app);
  EXPECT_EQ(scene(*app), "FirstScene") << "with no dialog open, back leaves the menu";
}

TEST_F(BackKeyTest, TheConsentDialogClosesUnansweredThenBackLeavesAsItsButtonDoes) {
  // Declared before the app, so it is destroyed after it and the app never outlives the ads object
  // it is pointed at.
  CountingAds ads;
  auto app = launch();
  app->start("ParentalScreen");
  app->rt().step();
  // Swapped in only after the scene has opened: requests made while opening are not counted, and
  // the single entry expected below comes from the back presses.
  AdEmpty::Instance = &ads;
  ASSERT_TRUE(app->active("Canvas/GDPRLayer")) << "asked on the first visit";
  back(*app);
  EXPECT_FALSE(app->active("Canvas/GDPRLayer"));
  EXPECT_EQ(app->setting("GDPR_ACCEPTED"), -999) << "closing stores no answer: it is asked again next time";
  EXPECT_EQ(scene(*app), "ParentalScreen");
  back(*app);
  EXPECT_EQ(scene(*app), "MainMenu");
  EXPECT_EQ(ads.native, (std::vector<bool>{true})) << "the back button's native ad request";
}

TEST_F(BackKeyTest, AGameIsLeftByPressingItsBackButton) {
  CountingAds ads;
  auto app = launch();
  int presses = 0;
  app->engine().scenes().add("Game2_Memory", [&presses](Engine& e) {
    GameScene s = beginGameScene(e);
    finishGameScene(e, s);
    // Added after the scene is finished, next to the button's own action. The count shows the
    // click happened; the scene change and the ad request show the usual action still ran.
    s.backButton->get<Button>()->addClick([&presses] { ++presses; });
  });
  app->start("Game2_Memory");
  app->rt().step();
  AdEmpty::Instance = &ads;
  back(*app);
  EXPECT_EQ(presses, 1) << "the button itself was pressed";
  EXPECT_EQ(scene(*app), "MainMenu");
  EXPECT_EQ(ads.native, (std::vector<bool>{true}));
}

TEST_F(BackKeyTest, TheTopmostOfTwoOpenDialogsClosesFirstAndOnlyIt) {
  auto app = launch();
  std::vector<std::string> closed;
  app->engine().scenes().add("Game2_Memory", [&closed](Engine& e) {
    GameScene s = beginGameScene(e);
    for (const char* name : {"lower", "upper"}) {
      SceneObject& layer = e.create(name, s.canvas);
      // The handler has to hide its own layer. If it stayed active, the next back would meet
      // "upper" again and never reach "lower".
      layer.add<Dialog>().onBack = [&closed, &layer] {
        closed.push_back(layer.name());
        layer.setActive(false);
      };
    }
    finishGameScene(e, s);
  });
  app->start("Game2_Memory");
  app->rt().step();
  back(*app);
  EXPECT_EQ(closed, (std::vector<std::string>{"upper"}));
  back(*app);
  EXPECT_EQ(closed, (std::vector<std::string>{"upper", "lower"}));
  EXPECT_EQ(scene(*app), "Game2_Memory");
  // Both layers are hidden by now, so this third press leaves the game.
  back(*app);
  EXPECT_EQ(scene(*app), "MainMenu");
}

}  // namespace
}  // namespace wumbly::testing
