#pragma once
// A headless engine with the app's assets and the memory scene registered,
// and what the tests read back from it: sounds and log lines with the scaled
// time they happened at, and scene loads.
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_empty.h"
#include "games/memory/game2_memory.h"
#include "games/memory/memory_scene.h"
#include "platform/headless_runtime.h"
#include "round/overlay_particles.h"
#include "round/shared_assets.h"
#include "shell/game_helper.h"

namespace wumbly::testing {

struct Happening {
  std::string kind;  // "sound" or "log"
  std::string text;  // clip name or log line
  double volume;
  double at;  // scaled seconds
};

class MemoryTestScene {
 public:
  explicit MemoryTestScene(int difficulty = 1, Engine::Config config = {}) : rt(config) {
    GameHelper::resetForTests();
    OverlayParticles::resetForTests();
    GameHelper::DIFICULTAD = difficulty;
    Engine& e = rt.engine();
    e.log().setSink([](const std::string&) {});
    e.setResources(std::make_unique<SharedAssets>());
    e.trace().listen([this](const TraceEvent& ev) {
      const double now = rt.engine().clock().time;
      if (ev.kind == "sound") happened.push_back({"sound", ev.text("clip"), ev.number("volume"), now});
      if (ev.kind == "log") happened.push_back({"log", ev.text("text"), 0, now});
      if (ev.kind == "scene") loads.push_back(ev.text("name"));
    });
    addMemoryScene(e.scenes());
    e.scenes().add("MainMenu", [](Engine& en) { en.create("Menu"); });
  }
  ~MemoryTestScene() {
    OverlayParticles::resetForTests();
    GameHelper::resetForTests();
  }

  // Loads the game and runs its first frame, which deals the board.
  void start() {
    rt.start("Game2_Memory");
    rt.step();
  }
  Engine& engine() { return rt.engine(); }
  Game2_Memory& game() { return *rt.engine().findFirstActive<Game2_Memory>(); }
  SceneObject& winLayer() { return *game().WinLayer; }
  std::vector<Happening> since(double t) const {
    std::vector<Happening> out;
    for (const Happening& h : happened)
      if (h.at >= t) out.push_back(h);
    return out;
  }

  HeadlessRuntime rt;
  std::vector<Happening> happened;
  std::vector<std::string> loads;
};

}  // namespace wumbly::testing
