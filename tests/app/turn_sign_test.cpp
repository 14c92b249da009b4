// The turn sign, where the canvas cannot turn (a phone's browser): a game
// laid out for landscape waits behind it on an upright canvas with its state
// and clock kept, and goes on where it was once the device is turned; the
// games that lay out on any shape, and the desktop's own stand-in that turns
// its canvas, never show it.
#include "app/turn_sign.h"

#include <gtest/gtest.h>

#include "app/app.h"
#include "platform/core/engine.h"
#include "platform/scratch_dir.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/services/resources.h"
#include "platform/ui/screen.h"

namespace wumbly::testing {
namespace {

TEST(TurnSignTest, WaitsOnlyWhenTheShapeIsNotTheOneAskedFor) {
  struct Case {
    Orientation asked;
    int w, h;
    bool waits;
  };
  for (const Case& c :
       {Case{Orientation::LandscapeLeft, 412, 915, true}, Case{Orientation::LandscapeRight, 412, 915, true},
        Case{Orientation::LandscapeLeft, 915, 412, false}, Case{Orientation::Portrait, 915, 412, true},
        Case{Orientation::PortraitUpsideDown, 412, 915, false},
        Case{Orientation::LandscapeLeft, 600, 600, false}, Case{Orientation::LandscapeLeft, 0, 0, false}}) {
    Screen s;
    s.setOrientation(c.asked);
    s.setSize(c.w, c.h);
    EXPECT_EQ(waitsForTurn(s), c.waits) << int(c.asked) << " at " << c.w << "x" << c.h;
  }
}

// How much of a picture is not black.
double litShare(const Picture& p) {
  long lit = 0;
  for (std::size_t i = 0; i + 3 < p.rgba.size(); i += 4)
    lit += p.rgba[i] + p.rgba[i + 1] + p.rgba[i + 2] > 60;
  return p.rgba.empty() ? 0 : double(lit) / double(p.rgba.size() / 4);
}

class TurnSignAppTest : public ::testing::Test {
 protected:
  std::unique_ptr<App> assemble(bool turns, int w, int h) {
    AppSetup setup;
    setup.screen = AppSetup::Screen::Offscreen;
    setup.width = w;
    setup.height = h;
    setup.dataDir = dir_.path();
    setup.quietLog = true;
    setup.turnsScreen = turns;
    setup.resourceDir = WUMBLY_RESOURCE_DIR;
    std::string why;
    auto app = assembleApp(std::move(setup), &why);
    EXPECT_NE(app, nullptr) << why;
    return app;
  }
  ScratchDir dir_;
};

TEST_F(TurnSignAppTest, ALandscapeGameWaitsOnAnUprightCanvasAndGoesOnWhenTurned) {
  auto app = assemble(false, 540, 1200);
  app->start("Game6_Mole");
  for (int i = 0; i < 5; ++i) app->step(1.0 / 60);
  ASSERT_TRUE(app->waitingForTurn());
  const Engine& e = app->engine();
  EXPECT_EQ(e.screen().width(), 540);  // never squeezed into a band or stretched
  EXPECT_EQ(e.screen().height(), 1200);
  const double stood = e.clock().time;
  for (int i = 0; i < 30; ++i) app->step(1.0 / 60);
  EXPECT_EQ(e.clock().time, stood) << "the game's clock runs behind the sign";
  Picture sign;
  app->draw(&sign);
  ASSERT_EQ(sign.width, 540);
  // The sign is a picture in the middle of a black canvas, not the game.
  EXPECT_GT(litShare(sign), 0.03);
  EXPECT_LT(litShare(sign), 0.4);
  EXPECT_EQ(sign.pixel(5, 5)[0] + sign.pixel(5, 5)[1] + sign.pixel(5, 5)[2], 0);

  app->backend()->setWindowSize(1200, 540);  // the device turned
  for (int i = 0; i < 30; ++i) app->step(1.0 / 60);
  EXPECT_FALSE(app->waitingForTurn());
  EXPECT_GT(e.clock().time, stood);
  EXPECT_EQ(e.screen().width(), 1200);
  Picture game;
  app->draw(&game);
  EXPECT_GT(litShare(game), 0.5) << "the game shows again";
}

TEST_F(TurnSignAppTest, GamesThatLayOutUprightAndTheDesktopsTurningCanvasShowNoSign) {
  {
    auto app = assemble(false, 540, 1200);
    app->start("Game2_Memory");  // its menu entry keeps the orientation
    app->step(1.0 / 60);
    EXPECT_FALSE(app->waitingForTurn());
  }
  auto app = assemble(true, 540, 1200);
  app->start("MainMenu");
  app->step(1.0 / 60);
  app->engine().screen().setOrientation(Orientation::LandscapeLeft);
  app->step(1.0 / 60);
  EXPECT_FALSE(app->waitingForTurn());
  EXPECT_EQ(app->engine().screen().width(), 1200) << "the stand-in turns its canvas, as before";
}

}  // namespace
}  // namespace wumbly::testing
