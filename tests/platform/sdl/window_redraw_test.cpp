// The window's own drawing path, which headless runs never take: drawn with
// the software renderer straight into the window's pixels (SDL's dummy
// video driver here), only the changed rectangles drawn and shown, and bars
// around the canvas once the window is resized to another shape. What the
// window holds must be what a full redraw paints, with black bars.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "app/scene_list.h"
#include "games/kit/game_scene_fixture.h"
#include "platform/render/canvas_viewport.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/ttf_text_rasterizer.h"
#include "platform/ui/screen.h"

namespace wumbly {
namespace {

constexpr const char* kTitle = "window redraw test";

// The backend keeps its window to itself; SDL finds it by its title.
SDL_Window* findWindow() {
  for (Uint32 id = 1; id < 1000; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id); w && std::string(SDL_GetWindowTitle(w)) == kTitle) return w;
  return nullptr;
}

// The window's pixels as RGBA, as the screen would get them.
Picture windowPixels(SDL_Window* window) {
  SDL_Surface* own = SDL_GetWindowSurface(window);
  if (!own) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(own, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return {};
  Picture pic("window", rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y)
    std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t(y) * rgba->pitch,
                std::size_t(rgba->w) * 4, pic.pixel(0, y));
  SDL_FreeSurface(rgba);
  return pic;
}

// Pixels of the window that differ from the canvas drawn whole at (x0, y0),
// or from black outside it; the first of them as "x,y". Alpha is not shown.
std::pair<int, std::string> difference(const Picture& window, const Picture& canvas, int x0, int y0) {
  int n = 0;
  std::string first;
  const std::uint8_t black[3] = {0, 0, 0};
  for (int y = 0; y < window.height; ++y)
    for (int x = 0; x < window.width; ++x) {
      const bool inside = x >= x0 && y >= y0 && x < x0 + canvas.width && y < y0 + canvas.height;
      const std::uint8_t* want = inside ? canvas.pixel(x - x0, y - y0) : black;
      if (!std::equal(want, want + 3, window.pixel(x, y)) && n++ == 0)
        first = std::to_string(x) + "," + std::to_string(y);
    }
  return {n, first};
}

struct Played {
  const char* scene;
  int w, h;  // the window's first size, which the canvas keeps the shape of
};

void PrintTo(const Played& p, std::ostream* os) {
  *os << p.scene << " in " << p.w << "x" << p.h;
}

class WindowRedrawTest : public ::testing::TestWithParam<Played> {
 protected:
  // A window that shows nowhere, whatever display the machine has; the
  // backend opens one when it is asked for by name.
  void SetUp() override { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE); }
  void TearDown() override { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }
};

TEST_P(WindowRedrawTest, TheWindowHoldsWhatAFullRedrawPaints) {
  const auto [scene, kW, kH] = GetParam();
  testing::GameSceneFixture game({kW, kH, 3});
  registerScenes(game.engine().scenes());
  TtfTextRasterizer text(nullptr);
  std::string why;
  auto window = SdlBackend::create({false, kW, kH, kTitle}, &why);
  ASSERT_TRUE(window) << why;
  if (window->rendererName() != "software") GTEST_SKIP() << "drawn by " << window->rendererName();
  SDL_Window* sdlWindow = findWindow();
  ASSERT_TRUE(sdlWindow);
  window->setTextRasterizer(&text);
  window->attach(game.engine());
  game.start(scene);
  window->draw(game.engine());

  std::mt19937 rng(5);
  Vec2 finger;
  // Before the resize the canvas fills the window; after it, a window of
  // another shape shows it between bars.
  const int resizedW = kW * 25 / 32, resizedH = kH * 5 / 6;
  const CanvasViewport resized = fitCanvas(resizedW, resizedH, kW, kH);
  int x0 = 0, y0 = 0;
  // Drawn whole every frame, at the window's first size and at the size it
  // is resized to, so that each has seen the same motion as the window (a
  // picture in motion is drawn from its scaled copy by all of them).
  std::unique_ptr<SdlBackend> before = SdlBackend::create({true, kW, kH, "whole"}, &why);
  std::unique_ptr<SdlBackend> after = SdlBackend::create({true, resized.w, resized.h, "whole"}, &why);
  ASSERT_TRUE(before && after) << why;
  before->setTextRasterizer(&text);
  after->setTextRasterizer(&text);
  for (int frame = 1; frame <= 300; ++frame) {
    if (frame == 150) {
      SDL_SetWindowSize(sdlWindow, resizedW, resizedH);
      x0 = resized.x;
      y0 = resized.y;
    }
    const int w = game.engine().screen().width(), h = game.engine().screen().height();
    std::uniform_real_distribution<float> x(0, float(w)), y(0, float(h));
    // A finger taps somewhere every few frames, as a child plays.
    if (frame % 12 == 0) game.rt.down(0, finger = {x(rng), y(rng)});
    if (frame % 12 == 3) game.rt.up(0, finger);
    window->pollEvents();
    game.rt.step();
    window->drawIfChanged(game.engine());
    Picture fresh;
    const bool compared = frame % 6 == 0;
    before->draw(game.engine(), compared && frame < 150 ? &fresh : nullptr);
    after->draw(game.engine(), compared && frame >= 150 ? &fresh : nullptr);
    // The frame of the resize itself is shown by the window as it lays out
    // anew; it is compared from the next one on.
    if (!compared || frame == 150) continue;
    const Picture shown = windowPixels(sdlWindow);
    ASSERT_GT(shown.width, 0) << SDL_GetError();
    const auto [n, first] = difference(shown, fresh, x0, y0);
    ASSERT_EQ(n, 0) << scene << ", frame " << frame << " (" << game.engine().scenes().activeName()
                    << ", window " << shown.width << "x" << shown.height << "): pixels differ, first at "
                    << first;
  }
}

// Motion nobody asked for is shown at the slower ambient rate; a frame that
// answers a finger is not, so the backend must tell the one from the other.
TEST_F(WindowRedrawTest, OnlyAFingerButtonOrKeyCountsAsInput) {
  std::string why;
  auto window = SdlBackend::create({false, 64, 48, kTitle}, &why);
  ASSERT_TRUE(window) << why;
  EXPECT_GE(window->ambientInterval(), window->presentInterval());
  if (window->rendererName() == "software") {
    EXPECT_NEAR(window->ambientInterval(), 1.0 / 12, 1e-9);
  }
  window->pollEvents();
  struct Case {
    Uint32 type;
    bool input;
  };
  for (const Case c :
       {Case{SDL_MOUSEBUTTONDOWN, true}, Case{SDL_FINGERMOTION, true}, Case{SDL_KEYUP, true},
        Case{SDL_MOUSEMOTION, false}, Case{SDL_USEREVENT, false}, Case{SDL_JOYAXISMOTION, false}}) {
    SDL_Event ev{};
    ev.type = c.type;
    ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError();
    window->pollEvents();
    EXPECT_EQ(window->sawInput(), c.input) << "event 0x" << std::hex << c.type;
    // Once taken, the next poll with nothing new is no input.
    window->pollEvents();
    EXPECT_FALSE(window->sawInput());
  }
}

// The painting page at its own size, where a stroke redraws only the part of
// its bake that it touched.
INSTANTIATE_TEST_SUITE_P(Scenes, WindowRedrawTest,
                         ::testing::Values(Played{"MainMenu", 640, 360}, Played{"Game1_Piano", 640, 360},
                                           Played{"Game2_Memory", 640, 360}, Played{"Game4_Paint", 1280, 720},
                                           Played{"Game5_Shapes", 640, 360}, Played{"Game6_Mole", 640, 360},
                                           Played{"Game9_Relacionar", 640, 360},
                                           Played{"Game10_Cloud", 640, 360}, Played{"Game11_Cup", 640, 360},
                                           Played{"Game12_Dots", 640, 360}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace wumbly
