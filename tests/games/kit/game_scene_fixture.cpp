/*
 * Runs a game scene without a window and turns what happens in it into data a test can query:
 * trace events become an ordered list of happenings, and the scene becomes parsed JSON. The
 * listener is hooked up before any scene starts, so the first load is recorded too. A test calls
 * addGame, then start, then play or its own steps, and the history queries read the one list the
 * listener fills. Process state is reset at both ends of the fixture's life, so a static such as
 * the difficulty must be set after construction.
 */
#include "games/kit/game_scene_fixture.h"

#include "ads/ad_empty.h"
#include "app/automation_script.h"
#include "app/key_input.h"
#include "app/scene_dump.h"
#include "app/script_player.h"
#include "platform/core/process_state.h"
#include "round/overlay_particles.h"
#include "round/shared_assets.h"
#include "shell/game_helper.h"

namespace wumbly::testing {

GameSceneFixture::GameSceneFixture(Engine::Config config) : rt(config) {
  resetProcessState();
  Engine& e = rt.engine();
  e.log().setSink([](const std::string&) {});
  e.setResources(std::make_unique<SharedAssets>());
  // The engine itself, not rt.engine(): objects going as the engine is
  // destroyed (a painting kept on the way out) still report, while the
  // runtime's pointer to it is already cleared.
  e.trace().listen([this, &e](const TraceEvent& ev) {
    const double now = e.clock().time;
    // Each kind keeps its main word in a different field; other kinds get an empty text and are
    // told apart through the stored event.
    std::string text = ev.kind == "sound"     ? ev.text("clip")
                       : ev.kind == "log"     ? ev.text("text")
                       : ev.kind == "scene"   ? ev.text("name")
                       : ev.kind == "setting" ? ev.text("key")
                                              : std::string();
    happened.push_back({ev.kind, text, ev.number("volume"), now, ev});
    if (ev.kind == "scene") loads.push_back(ev.text("name"));
  });
  e.scenes().add("MainMenu", [](Engine& en) { en.create("Menu"); });
}

GameSceneFixture::~GameSceneFixture() {
  resetProcessState();
}

void GameSceneFixture::addGame(const GameModule& game) {
  for (const GameSceneEntry& s : game.scenes) engine().scenes().add(s.menu.scene, s.build);
}

void GameSceneFixture::start(const std::string& scene) {
  rt.start(scene);
  rt.step();
}

nlohmann::json GameSceneFixture::dump() const {
  return nlohmann::json::parse(dumpScene(const_cast<EngineRunner&>(rt).engine(), rt.time()));
}

// The result points into the caller's dump, so that dump must outlive it. The first match wins if
// two objects share a path.
const nlohmann::json* GameSceneFixture::object(const nlohmann::json& dump, const std::string& path) {
  for (const nlohmann::json& o : dump.at("objects"))
    if (o.at("path") == path) return &o;
  return nullptr;
}

// The prefix is plain text, not a path segment: "Canvas/btn" also matches "Canvas/btnBack".
std::vector<nlohmann::json> GameSceneFixture::activeUnder(const nlohmann::json& dump,
                                                          const std::string& prefix) {
  std::vector<nlohmann::json> out;
  for (const nlohmann::json& o : dump.at("objects"))
    if (o.at("activeInHierarchy").get<bool>() && o.at("path").get<std::string>().rfind(prefix, 0) == 0)
      out.push_back(o);
  return out;
}

Vec2 GameSceneFixture::centre(const nlohmann::json& object) {
  const auto& r = object.at("rect");
  // The rect is x, y, width, height: {10, 20, 100, 40} gives {60, 40}.
  return {r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2};
}

std::string GameSceneFixture::play(const std::string& script, double thenSeconds) {
  std::string bad;
  std::optional<std::vector<ScriptEvent>> events = parseScript(script, &bad);
  if (!events) return bad;
  ScriptPlayer player(std::move(*events));
  KeyInput keys(engine());
  const double from = rt.time();
  const double until = player.endTime() + thenSeconds;
  // The small tolerance keeps rounding in the summed frame times from adding a frame. Due events
  // go in before the step, so the frame sees them.
  while (rt.time() - from < until - 1e-9) {
    if (std::string why; !player.applyDue(engine(), keys, rt.time() - from, &why)) return why;
    keys.applyAxes();
    rt.step();
  }
  return {};
}

// The bound is inclusive: a happening at exactly scaledTime is kept.
std::vector<Happening> GameSceneFixture::since(double scaledTime) const {
  std::vector<Happening> out;
  for (const Happening& h : happened)
    if (h.at >= scaledTime) out.push_back(h);
  return out;
}

bool GameSceneFixture::activeIn(const nlohmann::json& dump, const std::string& path) {
  const auto* o = object(dump, path);
  return o && o->at("activeInHierarchy").get<bool>();
}

double GameSceneFixture::lastHeard(const std::string& clip) const {
  double at = -1;
  for (const Happening& h : happened)
    if (h.kind == "sound" && h.text == clip) at = h.at;
  return at;
}

int GameSceneFixture::heard(const std::string& clip) const {
  int n = 0;
  for (const Happening& h : happened) n += h.kind == "sound" && h.text == clip;
  return n;
}

bool GameSceneFixture::logged(const std::string& text) const {
  for (const Happening& h : happened)
    if (h.kind == "log" && h.text == text) return true;
  return false;
}

}  // namespace wumbly::testing
