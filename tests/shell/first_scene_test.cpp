// The start screen: the play button shows the spinner and opens the main
// menu three seconds of game time later.
#include <gtest/gtest.h>

#include "shell/shell_fixture.h"

namespace wumbly::testing {
namespace {

using FirstSceneTest = ShellTest;

TEST_F(FirstSceneTest, PlayShowsLoadingAndOpensTheMenuThreeSecondsLater) {
  auto app = launch();
  app->start("FirstScene");
  app->rt().step();
  EXPECT_FALSE(app->active("Canvas/loading"));

  app->tap("Canvas/btnPlay");  // the press lands on the second of its two frames
  const double pressedAt = app->rt().time() - HeadlessRuntime::kStep;
  EXPECT_TRUE(app->active("Canvas/loading"));

  app->rt().advance(2.9);
  EXPECT_EQ(app->engine().scenes().activeName(), "FirstScene");
  EXPECT_TRUE(app->active("Canvas/loading"));

  double loadedAt = -1;
  app->engine().trace().listen([&](const TraceEvent& e) {
    if (e.kind == "scene") loadedAt = app->rt().time();
  });
  app->rt().advance(0.2);
  EXPECT_EQ(app->engine().scenes().activeName(), "MainMenu");
  EXPECT_NEAR(loadedAt - pressedAt, 3.0, 2 * HeadlessRuntime::kStep);
}

TEST_F(FirstSceneTest, WaitIsInGameTimeSoAPausedGameDoesNotLeave) {
  auto app = launch();
  app->start("FirstScene");
  app->tap("Canvas/btnPlay");
  app->engine().clock().timeScale = 0;
  app->rt().advance(4);
  EXPECT_EQ(app->engine().scenes().activeName(), "FirstScene");
  app->engine().clock().timeScale = 1;
  app->rt().advance(3.1);
  EXPECT_EQ(app->engine().scenes().activeName(), "MainMenu");
}

}  // namespace
}  // namespace wumbly::testing
