// The painting canvas's heavy work: flood-filling a whole 1920 x 1080 page
// (side by side with OpenCV's cv::floodFill on the same picture, where OpenCV
// is installed), a long brush stroke, saving the page as a PNG, drawing the
// shapes page, and a frame of the paint scene while a finger paints.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/scene_list.h"
#include "assets/asset_registry.h"
#include "games/paint/paint_pictures.h"
#include "games/paint/paint_scene.h"
#include "platform/io/png.h"
#include "platform/paint/paint_surface.h"
#include "platform/runner/engine_runner.h"
#include "platform/runner/recording_device.h"

#ifdef WUMBLY_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

namespace wumbly {
namespace {

constexpr Rgba8 kColours[2] = {{229, 57, 53, 255}, {30, 99, 214, 255}};

void BM_FloodFill1920x1080(benchmark::State& state) {
  PaintSurface page(1920, 1080);
  int i = 0;
  for (auto _ : state) {
    const auto r = page.floodFill(960, 540, kColours[i++ % 2]);
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations() * 1920 * 1080);
}
BENCHMARK(BM_FloodFill1920x1080)->Unit(benchmark::kMillisecond);

#ifdef WUMBLY_HAVE_OPENCV
void BM_OpenCvFloodFill1920x1080(benchmark::State& state) {
  // The same page as OpenCV sees it: 8-bit RGB, 4-connected, with a
  // tolerance, filling in place.
  cv::Mat page(1080, 1920, CV_8UC3, cv::Scalar(255, 255, 255));
  int i = 0;
  for (auto _ : state) {
    const Rgba8 c = kColours[i++ % 2];
    const int filled = cv::floodFill(page, cv::Point(960, 540), cv::Scalar(c.r, c.g, c.b), nullptr,
                                     cv::Scalar(20, 20, 20), cv::Scalar(20, 20, 20), 4);
    benchmark::DoNotOptimize(filled);
  }
  state.SetItemsProcessed(state.iterations() * 1920 * 1080);
}
BENCHMARK(BM_OpenCvFloodFill1920x1080)->Unit(benchmark::kMillisecond);
#endif

void BM_FillTheShapesPageBackground(benchmark::State& state) {
  PaintSurface page(1920, 1080);
  page.setOutline(std::make_shared<Picture>(drawShapesPage()));
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(page.floodFill(20, 20, kColours[i++ % 2]));
}
BENCHMARK(BM_FillTheShapesPageBackground)->Unit(benchmark::kMillisecond);

void BM_LongBrushStroke(benchmark::State& state) {
  // A scribble of 240 finger movements across the whole page, medium brush.
  PaintSurface page(1920, 1080);
  for (auto _ : state) {
    page.beginStep();
    Vec2 last{40, 40};
    for (int k = 1; k <= 240; ++k) {
      const Vec2 next{40.f + float(k % 24) * 76.f, 40.f + float(k / 24) * 100.f};
      page.strokeSegment(last, next, 16, kColours[k % 2]);
      last = next;
    }
    page.endStep();
  }
}
BENCHMARK(BM_LongBrushStroke)->Unit(benchmark::kMillisecond);

void BM_SavePng1920x1080(benchmark::State& state) {
  PaintSurface page(1920, 1080);
  page.setOutline(std::make_shared<Picture>(drawShapesPage()));
  page.floodFill(380, 290, kColours[0]);
  page.floodFill(20, 20, kColours[1]);
  const PictureRef shot = page.composite();
  const auto dir = std::filesystem::temp_directory_path() / "wumbly-paint-bench";
  std::filesystem::create_directories(dir);
  RecordingDevice device(dir, nullptr);
  for (auto _ : state) {
    const auto bytes = encodePng(*shot);
    benchmark::DoNotOptimize(bytes && device.writeBytes("picture.png", *bytes));
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SavePng1920x1080)->Unit(benchmark::kMillisecond);

void BM_DrawShapesPage(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(drawShapesPage());
}
BENCHMARK(BM_DrawShapesPage)->Unit(benchmark::kMillisecond);

void BM_PaintSceneFrameWhilePainting(benchmark::State& state) {
  EngineRunner rt({1920, 1080, 1});
  auto assets = std::make_unique<AssetRegistry>("", nullptr, nullptr);
  registerGameAssets(*assets);
  rt.engine().setResources(std::move(assets));
  for (const GameSceneEntry& s : paintGame().scenes) rt.engine().scenes().add(s.menu.scene, s.build);
  rt.start("Game4_Paint");
  rt.step();
  rt.down(0, {600, 300});
  rt.step();
  int k = 0;
  for (auto _ : state) {
    ++k;
    rt.move(0, {600.f + float(k % 40) * 20, 300.f + float((k / 40) % 20) * 20});
    rt.step();
  }
}
BENCHMARK(BM_PaintSceneFrameWhilePainting)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wumbly

BENCHMARK_MAIN();
