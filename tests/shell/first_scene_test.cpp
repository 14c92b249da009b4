// The start screen: the play button shows the spinner and opens the main
// menu three seconds of game time later.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/scene_paths.h"
#include "platform/core/trace.h"
#include "platform/ui/ui.h"
#include "shell/shell_fixture.h"
#include "shell/shell_scenes.h"

namespace wumbly::testing {
namespace {

using FirstSceneTest = ShellTest;

TEST_F(FirstSceneTest, PlayShowsLoadingAndOpensTheMenuThreeSecondsLater) {
  auto app = launch();
  app->start("FirstScene");
  app->rt().step();
  EXPECT_FALSE(app->active("Canvas/loading"));

  app->tap("Canvas/btnPlay");  // the press lands on the second of its two frames
  const double pressedAt = app->rt().time() - EngineRunner::kStep;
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
  EXPECT_NEAR(loadedAt - pressedAt, 3.0, 2 * EngineRunner::kStep);
}

std::string loadingText(AppRun& app) {
  SceneObject* o = app.find("Canvas/loading/txtLoading");
  auto* t = o ? o->get<Text>() : nullptr;
  return t ? t->text : "";
}

// The start screen comes before the menu has read the language this run; its
// "Loading" is in the language the menu then opens in, whatever the device
// speaks, and a stored value out of range is English as the menu makes it.
TEST_F(FirstSceneTest, LoadingIsInTheLanguageTheMenuOpensIn) {
  const struct {
    int stored;  // 0: never stored (a fresh install)
    const char* shows;
  } cases[] = {
      {0, "Loading..."}, {1, "Loading..."}, {2, "Cargando..."}, {3, "Carregando..."}, {7, "Loading..."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    std::filesystem::remove(dir_.path() / "settings.txt");
    if (c.stored) stored("LANGUAGE", c.stored);
    auto app = launch(SystemLanguage::Spanish);
    app->start("FirstScene");
    app->tap("Canvas/btnPlay");
    EXPECT_EQ(loadingText(*app), c.shows);
    // Back from the menu the same screen speaks the menu's language too.
    app->rt().advance(3.1);
    ASSERT_EQ(app->engine().scenes().activeName(), "MainMenu");
    app->menu().selectLanguage(3);
    app->engine().scenes().load("FirstScene");
    app->rt().advance(0.1);
    app->tap("Canvas/btnPlay");
    EXPECT_EQ(loadingText(*app), "Carregando...");
  }
}

// Knows a few pictures by name and remembers which were asked for.
class ListedResources : public NamedResources {
 public:
  std::vector<std::string> asked;
  PictureRef picture(const std::string& path) override {
    asked.push_back(path);
    return NamedResources::picture(path);
  }
  std::vector<std::string> pictureNames() const override {
    // "memory/cat" is the odd one out: it exists, but the menu does not show it.
    return {"ui/background_menu", "icons/slot1", "icons/slot12", "flags/pt", "difficulty/hard", "memory/cat"};
  }
};

TEST_F(FirstSceneTest, TheMenuPicturesAreDrawnDuringTheWaitNotWhenItOpens) {
  auto app = launch();
  auto listed = std::make_unique<ListedResources>();
  // Taken before the move; the engine owns the object afterwards, and the reference holds as long
  // as the engine keeps it.
  ListedResources& res = *listed;
  app->engine().setResources(std::move(listed));
  app->start("FirstScene");
  app->rt().step();
  // Forgets what the start screen itself asked for.
  res.asked.clear();
  app->tap("Canvas/btnPlay");
  app->rt().advance(1.0);
  ASSERT_EQ(app->engine().scenes().activeName(), "FirstScene");
  for (const char* name : {"icons/slot1", "icons/slot12", "flags/pt", "difficulty/hard"})
    EXPECT_NE(std::find(res.asked.begin(), res.asked.end(), name), res.asked.end()) << name;
  EXPECT_EQ(std::find(res.asked.begin(), res.asked.end(), "memory/cat"), res.asked.end())
      << "only what the menu shows";
}

TEST_F(FirstSceneTest, WaitIsInGameTimeSoAPausedGameDoesNotLeave) {
  auto app = launch();
  app->start("FirstScene");
  app->tap("Canvas/btnPlay");
  app->engine().clock().timeScale = 0;
  // Longer than the whole wait, yet nothing may happen; the 3.1 seconds after resuming then cover
  // it in full.
  app->rt().advance(4);
  EXPECT_EQ(app->engine().scenes().activeName(), "FirstScene");
  app->engine().clock().timeScale = 1;
  app->rt().advance(3.1);
  EXPECT_EQ(app->engine().scenes().activeName(), "MainMenu");
}

// The pictures a page makes ahead of the start screen are the ones it holds:
// one missed is drawn inside the screen's long build, one too many for nothing.
TEST_F(FirstSceneTest, ItsPictureListIsWhatItHolds) {
  auto app = launch();
  app->start("FirstScene");
  std::set<std::string> held;
  walkHierarchy(app->engine(), [&](SceneObject& o, const std::string&) {
    if (auto* img = o.get<Image>(); img && img->sprite) held.insert(pictureName(img->sprite));
  });
  const std::vector<std::string>& listed = firstScenePictures();
  EXPECT_EQ(held, std::set<std::string>(listed.begin(), listed.end()));
}

}  // namespace
}  // namespace wumbly::testing
