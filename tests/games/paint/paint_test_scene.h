#pragma once
// The paint game's scene in a headless engine with a data directory of its
// own, and the ways a test reaches into it: the page as the screen shows it
// (a canvas pixel to a screen point, found from the dump as a tester would).
#include <memory>
#include <optional>

#include "games/kit/game_scene_fixture.h"
#include "games/paint/game4_paint.h"
#include "games/paint/paint_path.h"
#include "games/paint/paint_scene.h"
#include "platform/core/process_state.h"
#include "platform/paint/painting_canvas.h"
#include "platform/runner/recording_device.h"
#include "platform/scratch_dir.h"

namespace wumbly::testing {

struct PaintTestScene {
  std::optional<ScratchDir> dir;  // only when no data directory is handed in
  GameSceneFixture fx;
  RecordingDevice* device = nullptr;

  // `dataDir` (empty: a scratch directory of its own) lets a second scene
  // play a restart on the first one's data.
  explicit PaintTestScene(Engine::Config config = {1920, 1080, 1}, std::filesystem::path dataDir = {})
      : fx(config) {
    resetProcessState();
    if (dataDir.empty()) dataDir = dir.emplace().path();
    auto d = std::make_unique<RecordingDevice>(dataDir, &fx.engine().trace());
    device = d.get();
    fx.engine().setDevice(std::move(d));
    fx.addGame(paintGame());
  }
  ~PaintTestScene() { resetProcessState(); }
  void start() { fx.start("Game4_Paint"); }

  Engine& engine() { return fx.engine(); }
  EngineRunner& rt() { return fx.rt; }
  Game4_Paint& game() { return *engine().findFirstActive<Game4_Paint>(); }
  PaintingCanvas& canvas() { return *PaintingCanvas::current(engine()); }

  // Where a page pixel shows on the screen (top-left origin), from the
  // page's rectangle in a dump.
  Vec2 onScreen(float px, float py) const {
    const nlohmann::json d = fx.dump();
    const nlohmann::json* page = GameSceneFixture::object(d, "PaintCanvas");
    const auto& r = page->at("rect");
    return {r[0].get<float>() + px / 1920.f * r[2].get<float>(),
            r[1].get<float>() + py / 1080.f * r[3].get<float>()};
  }
  void tapPath(const std::string& path) { ASSERT_TRUE(rt().tap(path)) << path; }
};

}  // namespace wumbly::testing
