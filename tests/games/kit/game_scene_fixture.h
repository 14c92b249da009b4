#pragma once
// What every game's tests start from: a headless engine with the app's
// assets, the game's scenes and a stand-in main menu; the trace as a list of
// happenings with the scaled time they happened at; the scene as a dump
// (parsed JSON, as a tester outside the code reads it); and scripts in the
// app's --script format played into the running scene.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/kit/game_module.h"
#include "platform/core/trace.h"
#include "platform/runner/engine_runner.h"

namespace wumbly::testing {

struct Happening {
  std::string kind;  // the trace event: "sound", "log", "scene", "setting", ...
  std::string text;  // its clip, log text, scene name or settings key
  double volume;     // sounds only
  double at;         // scaled seconds
  TraceEvent event;  // every field
};

class GameSceneFixture {
 public:
  explicit GameSceneFixture(Engine::Config config = {});
  ~GameSceneFixture();
  GameSceneFixture(const GameSceneFixture&) = delete;
  GameSceneFixture& operator=(const GameSceneFixture&) = delete;

  // Registers the game's scenes; "MainMenu" is an empty stand-in, so leaving
  // the game shows as a scene load.
  void addGame(const GameModule& game);
  // Loads the scene and runs its first frame.
  void start(const std::string& scene);

  Engine& engine() { return rt.engine(); }

  // The active scene as the app's --dump writes it.
  nlohmann::json dump() const;
  // The dumped object at `path`; null when there is none.
  static const nlohmann::json* object(const nlohmann::json& dump, const std::string& path);
  // Dumped objects whose path starts with `prefix` and that are active in the hierarchy.
  static std::vector<nlohmann::json> activeUnder(const nlohmann::json& dump, const std::string& prefix);
  // Centre of a dumped object's screen rectangle (top-left origin).
  static Vec2 centre(const nlohmann::json& object);
  // Whether the object at `path` is there and active in the hierarchy.
  static bool activeIn(const nlohmann::json& dump, const std::string& path);
  bool active(const std::string& path) const { return activeIn(dump(), path); }

  // Plays script lines (the app's format; T counts from now) until the last
  // event and `thenSeconds` more have run. Returns the script's error, if any.
  std::string play(const std::string& script, double thenSeconds = 0.1);

  std::vector<Happening> since(double scaledTime) const;
  int heard(const std::string& clip) const;
  // When the clip was last heard (scaled seconds), or -1.
  double lastHeard(const std::string& clip) const;
  bool logged(const std::string& text) const;
  // Scene names loaded, in order (the first scene included).
  std::vector<std::string> loads;
  std::vector<Happening> happened;
  EngineRunner rt;
};

}  // namespace wumbly::testing
