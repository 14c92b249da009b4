// Drawing cost: a full 1920x1080 frame of 300 pictures and 50 text labels
// through the headless software renderer, the slowest way a frame is drawn.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/runner/engine_runner.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/ttf_text_rasterizer.h"
#include "platform/ui/ui.h"

namespace wumbly {
namespace {

// A round badge with soft edges, so blending does real work.
PictureRef badge(int size, int hue) {
  auto p = std::make_shared<Picture>("badge" + std::to_string(hue), size, size);
  const float r = size / 2.f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Measured from the pixel's centre, hence the half: a 128-pixel badge has its centre at 64,
      // so pixel 0,64 lies about 63.5 away.
      const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
      std::uint8_t* px = p->pixel(x, y);
      px[0] = std::uint8_t((hue * 53) % 256);
      px[1] = std::uint8_t((hue * 97 + x) % 256);
      px[2] = std::uint8_t((hue * 31 + y) % 256);
      // Alpha falls from full to nothing over roughly the last four pixels of the radius: 2 pixels
      // inside the rim gives 128, 4 or more gives 255. In the corners r - d is negative, and the
      // clamp holds them at 0 rather than converting an out-of-range float to a byte.
      px[3] = std::uint8_t(std::clamp((r - d) * 64.f, 0.f, 255.f));
    }
  return p;
}

// An opaque sky gradient, as the app's screen backgrounds are.
PictureRef backdrop() {
  auto p = std::make_shared<Picture>("backdrop", 480, 270);
  for (int y = 0; y < p->height; ++y)
    for (int x = 0; x < p->width; ++x) {
      std::uint8_t* px = p->pixel(x, y);
      // Neither sum overflows a byte: the last row, y = 269, gives 179 here and 227 in the next
      // channel.
      px[0] = std::uint8_t(90 + y / 3);
      px[1] = std::uint8_t(160 + y / 4);
      px[2] = 250;
      px[3] = 255;
    }
  return p;
}

// The backdrop plus 299 badges make up the 300 pictures; the badges share eight pictures between
// them.
void buildScene(Engine& e) {
  e.create("Main Camera").add<Camera>();
  SceneObject& canvas = e.create("Canvas");
  canvas.add<Canvas>();
  SceneObject& bg = e.create("Background", &canvas);
  bg.rect().stretch();
  bg.add<Image>().sprite = backdrop();
  PictureRef pics[8];
  for (int i = 0; i < 8; ++i) pics[i] = badge(128, i + 1);
  for (int i = 0; i < 299; ++i) {
    SceneObject& o = e.create("Item", &canvas);
    o.rect().anchorAt({0, 0});
    o.rect().sizeDelta = {float(90 + (i % 5) * 12), float(90 + (i % 5) * 12)};
    // Twenty to a row, 92 apart across and 68 down, while the badges are 90 to 138 wide and high,
    // so rows overlap and blend over each other. The last one, i = 298, lands at 1716, 1012.
    o.rect().anchoredPosition = {float(60 + (i % 20) * 92), float(60 + (i / 20) * 68)};
    if (i % 3 == 0) o.setLocalRotation(float(i * 7 % 360));
    Image& img = o.add<Image>();
    img.sprite = pics[i % 8];
    img.color = Color{1, 1, 1, i % 4 == 0 ? 0.6f : 1.f};
  }
  for (int i = 0; i < 50; ++i) {
    SceneObject& o = e.create("Label", &canvas);
    o.rect().anchorAt({0, 0});
    o.rect().sizeDelta = {360, 70};
    o.rect().anchoredPosition = {float(200 + (i % 5) * 380), float(80 + (i / 5) * 100)};
    Text& t = o.add<Text>();
    // The number makes every label's text different, so a line rendered for one label cannot serve
    // another.
    t.text = "Label " + std::to_string(i) + " 干得好";
    t.fontSize = 44;
    if (i % 2 == 0) t.outline = Color::rgb255(30, 30, 60, 200);
  }
}

void BM_DrawFrame1920x1080(benchmark::State& state) {
  std::string error;
  auto backend = SdlBackend::create({true, 1920, 1080, "bench"}, &error);
  if (!backend) {
    state.SkipWithError(error.c_str());
    return;
  }
  TtfTextRasterizer text;
  backend->setTextRasterizer(&text);
  EngineRunner rt({1920, 1080, 1});
  backend->attach(rt.engine());
  rt.engine().scenes().add("Bench", buildScene);
  rt.start("Bench");
  rt.step();
  backend->draw(rt.engine());  // textures and text are made once, as in a running game
  // Only drawing is timed: no step runs in between, so each pass draws the same scene state.
  for (auto _ : state) backend->draw(rt.engine());
  state.counters["commands"] = double(backend->drawList().commands().size());
}
BENCHMARK(BM_DrawFrame1920x1080)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wumbly

BENCHMARK_MAIN();
