// Playing connect-the-dots as a child would, from what a dump shows: the first
// picture in one drag through every dot, the second dot by dot with taps and
// a stray tap between them, the third in one drag again; then the win layer
// and its play-again button, which starts where the settings left off.
#include <gtest/gtest.h>

#include <sstream>

#include "games/dots/dots_test_scene.h"
#include "platform/services/settings_store.h"
#include "shell/settings_keys.h"

namespace wumbly {
namespace {

using testing::DotsTestScene;

// A script line per frame: down on the first dot, small moves through the
// others, up on the last.
std::string dragScript(const std::vector<Vec2>& dots) {
  std::ostringstream s;
  double t = 0;
  s << t << " down 0 " << dots[0].x << " " << dots[0].y << "\n";
  Vec2 at = dots[0];
  for (std::size_t i = 1; i < dots.size(); ++i) {
    const int steps = std::max(1, int((dots[i] - at).length() / 24));
    for (int k = 1; k <= steps; ++k) {
      t += EngineRunner::kStep;
      const Vec2 p = at + (dots[i] - at) * (float(k) / float(steps));
      s << t << " move 0 " << p.x << " " << p.y << "\n";
    }
    at = dots[i];
  }
  s << t + EngineRunner::kStep << " up 0 " << at.x << " " << at.y << "\n";
  return s.str();
}

std::string tapScript(const std::vector<Vec2>& dots) {
  std::ostringstream s;
  double t = 0;
  for (std::size_t i = 0; i < dots.size(); ++i, t += 0.25) {
    s << t << " tap " << dots[i].x << " " << dots[i].y << "\n";
    // A tap out of turn on the dot after next does nothing.
    if (i == 2 && i + 2 < dots.size())
      s << t + 0.12 << " tap " << dots[i + 2].x << " " << dots[i + 2].y << "\n";
  }
  return s.str();
}

TEST(DotsPlayTest, ThreePicturesByDragAndByTapOpenTheWinLayerAndPlayAgainGoesOn) {
  for (Engine::Config screen :
       {Engine::Config{1920, 1080, 5}, Engine::Config{1024, 768, 5}, Engine::Config{1080, 2400, 5}}) {
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
    DotsTestScene scene(2, screen);
    scene.start();
    int reached = 0;
    for (int picture = 0; picture < 3; ++picture) {
      SCOPED_TRACE("picture " + std::to_string(picture + 1));
      const std::vector<Vec2> dots = scene.dotCentres();
      ASSERT_GE(dots.size(), 6u);
      reached += int(dots.size());
      // Every dot lies whole on the screen.
      for (Vec2 d : dots) {
        EXPECT_GT(d.x, 30);
        EXPECT_GT(d.y, 30);
        EXPECT_LT(d.x, screen.width - 30);
        EXPECT_LT(d.y, screen.height - 30);
      }
      ASSERT_EQ(scene.play(picture == 1 ? tapScript(dots) : dragScript(dots)), "");
      EXPECT_EQ(scene.heard("sfx/complete"), picture + 1);
      if (picture < 2) {
        ASSERT_EQ(scene.play("4.1 move 0 1 1"), "") << "the next picture loads";
      }
    }
    int numbers = 0;
    for (auto& h : scene.happened) numbers += h.kind == "sound" && h.text.rfind("numeros/1/", 0) == 0;
    EXPECT_EQ(numbers, reached) << "every dot spoke its number once";

    const double last = scene.lastHeard("sfx/complete");
    while (!scene.active("Canvas/WinLayer") && scene.now() < last + 6) scene.rt.step();
    EXPECT_NEAR(scene.now() - last, 4.0, 0.02) << "the win layer opens 4 s after the last dot";
    EXPECT_EQ(scene.heard("sfx/win"), 1);
    EXPECT_EQ(scene.engine().settings().getInt(GAME12_DOTS.key, 0), 4);

    ASSERT_EQ(scene.play("5.2 tap @Canvas/WinLayer/menuExit/btnContinue"), "");
    EXPECT_EQ(scene.loads.back(), "Game12_Dots");
    scene.rt.step();
    EXPECT_EQ(scene.game().level(), 4) << "the next round starts at the stored level";
    EXPECT_FALSE(scene.active("Canvas/WinLayer"));
  }
}

}  // namespace
}  // namespace wumbly
