// Every registered game at the screen shapes a child meets (a wide monitor, a
// 4:3 tablet, a long phone held upright, a phone on its side): once it has
// opened, and again with its win layer up, every target a finger can press
// (buttons, pictures that swallow presses, and the colliders the games' touch
// scripts hit) lies wholly on the screen and is at least the kit's minimum
// size (games/kit/target_size.h) across its narrower side, and on the phone
// on its side, measured in CSS pixels, at least 44 of them. A new game is
// covered by being in the scene list; a new check is one more line in the
// table of checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/scene_list.h"
#include "games/kit/game_scene_fixture.h"
#include "games/kit/target_size.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/physics/colliders.h"
#include "platform/render/camera.h"
#include "platform/ui/screen.h"

namespace wumbly::testing {
namespace {

struct ScreenSize {
  int w, h;
  // The smallest a target may be here, in pixels, where it is more than the kit's minimum.
  float fingerPixels = 0;
};

// A landscape phone measured in CSS pixels (915 x 412): there a target must be
// 44 of them across, the finger size phone makers ask for, which is more than
// the kit's share of so short a side. Its device pixels scale the whole
// layout alike, so the layout that holds here holds on the phone.
const ScreenSize kSizes[] = {{1920, 1080}, {1024, 768}, {1080, 2400}, {915, 412, 44}};

float minimumPixels(ScreenSize s) {
  return std::max(kit::minTargetPixels(s.w, s.h), s.fingerPixels);
}

// A press target as a dump shows it: its rectangle in screen pixels, top-left origin.
struct Target {
  std::string path;
  float x, y, w, h;
};

struct Check {
  const char* what;
  std::function<bool(const Target&, ScreenSize)> holds;
};

constexpr float kSlack = 0.5f;  // half a pixel of rounding
constexpr const char* kMinimumCheck = "is at least the kit's minimum target size";

const std::vector<Check> kChecks = {
    {"lies wholly on screen",
     [](const Target& t, ScreenSize s) {
       return t.x >= -kSlack && t.y >= -kSlack && t.x + t.w <= s.w + kSlack && t.y + t.h <= s.h + kSlack;
     }},
    {kMinimumCheck,
     [](const Target& t, ScreenSize s) { return std::min(t.w, t.h) + kSlack >= minimumPixels(s); }},
};

// A target known to fail a check today, reported as a skip with its reason
// until the layout is mended (then the test says to remove the entry).
struct KnownFault {
  std::string scene;
  ScreenSize size;
  std::string path;
  const char* check;
  const char* reason;
};

const std::vector<KnownFault> kKnownFaults = {};

// Whole groups of targets a check does not hold for yet, by path prefix,
// each reported as a skip with its reason.
struct OpenGroup {
  std::string scene;
  std::string pathPrefix;
  const char* check;
  const char* reason;
};

const std::vector<OpenGroup> kOpenGroups = {};

// Colliders no finger aims at (walls, an exit, a ball the finger drags from
// anywhere, the paint page's tracer, which is the finger itself following it
// through the dots): a size check does not apply to them.
struct NotATarget {
  std::string scene;
  std::string pathPrefix;
};

const std::vector<NotATarget> kNotTargets = {
    {"Game3_MazeTouch", "Canvas/MazeArea/"},
    {"Game7_MazeAccel", "Canvas/MazeArea/"},
    {"Game4_Paint", "PathTracer"},
};

// Targets that leave the screen as the game is meant to play, by path prefix.
struct Roamer {
  std::string scene;
  std::string pathPrefix;
};

const std::vector<Roamer> kRoamers = {
    {"Game10_Cloud",
     "Canvas/Cielo/Nubols/"},  // the clouds drift across the sky and out of it, then come back
};

struct LayoutCase {
  const GameModule* game;
  std::string scene;
  ScreenSize size;
};

std::vector<LayoutCase> everyGameAtEverySize() {
  std::vector<LayoutCase> out;
  for (const GameModule& g : gameModules())
    for (const GameSceneEntry& s : g.scenes)
      for (ScreenSize size : kSizes) out.push_back({&g, s.menu.scene, size});
  return out;
}

// Everything that takes presses: buttons and pictures that swallow them, as
// the dump shows them, and the colliders the games' touch scripts hit.
std::vector<Target> pressTargets(Engine& engine, const nlohmann::json& dump) {
  std::vector<Target> out;
  for (const nlohmann::json& o : dump.at("objects")) {
    if (!o.at("activeInHierarchy").get<bool>()) continue;
    if (!o.contains("button") && !o.contains("blocker")) continue;
    const auto& r = o.at("rect");
    out.push_back({o.at("path"), r[0], r[1], r[2], r[3]});
  }
  // As the touch scripts see them: through the main camera, or, on a canvas
  // without one, in screen pixels from the lower-left corner.
  const Camera* camera = Camera::main(engine);
  auto toScreen = [camera](Vec2 w) { return camera ? camera->worldToScreen({w.x, w.y, 0}) : w; };
  const float h = float(engine.screen().height());
  for (SceneObject* o : hierarchyOrder(engine)) {
    if (!o->activeInHierarchy()) continue;
    for (const auto& component : o->components()) {
      const auto* c = dynamic_cast<const Collider*>(component.get());
      if (!c || !c->enabled()) continue;
      const Rect b = c->bounds();
      const Vec2 lo = toScreen({b.x, b.y}), hi = toScreen({b.x + b.w, b.y + b.h});
      out.push_back({uniquePath(*o) + " (collider)", std::min(lo.x, hi.x), h - std::max(lo.y, hi.y),
                     std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)});
    }
  }
  return out;
}

void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.scene << " at " << c.size.w << "x" << c.size.h;
}

class GameLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(GameLayoutTest, EveryPressTargetPassesEveryCheck) {
  const LayoutCase& c = GetParam();
  Engine::Config config;
  config.width = c.size.w;
  config.height = c.size.h;
  GameSceneFixture scene(config);
  scene.addGame(*c.game);
  scene.start(c.scene);
  scene.rt.advance(1);  // boards that deal or lay out over their first frames have settled

  std::vector<std::string> skipped;
  auto checkAll = [&](const char* moment) {
    const std::vector<Target> targets = pressTargets(scene.engine(), scene.dump());
    EXPECT_FALSE(targets.empty()) << moment << ": nothing to press";
    for (const Target& t : targets)
      for (const Check& check : kChecks) {
        if (std::any_of(kRoamers.begin(), kRoamers.end(), [&](const Roamer& r) {
              return r.scene == c.scene && t.path.rfind(r.pathPrefix, 0) == 0;
            }))
          continue;
        if (check.what == std::string(kMinimumCheck) &&
            std::any_of(kNotTargets.begin(), kNotTargets.end(), [&](const NotATarget& n) {
              return n.scene == c.scene && t.path.rfind(n.pathPrefix, 0) == 0;
            }))
          continue;
        const auto open = std::find_if(kOpenGroups.begin(), kOpenGroups.end(), [&](const OpenGroup& g) {
          return g.scene == c.scene && t.path.rfind(g.pathPrefix, 0) == 0 &&
                 check.what == std::string(g.check);
        });
        if (open != kOpenGroups.end()) {
          if (!check.holds(t, c.size))
            skipped.push_back(t.path + " " + check.what + " is known not to: " + open->reason);
          continue;
        }
        const KnownFault* known = nullptr;
        for (const KnownFault& k : kKnownFaults)
          if (k.scene == c.scene && k.size.w == c.size.w && k.size.h == c.size.h && k.path == t.path &&
              std::string(k.check) == check.what)
            known = &k;
        const bool holds = check.holds(t, c.size);
        if (known) {
          EXPECT_FALSE(holds) << t.path << " " << check.what << " now: remove its known fault";
          if (!holds) skipped.push_back(t.path + " " + check.what + " is known not to: " + known->reason);
          continue;
        }
        EXPECT_TRUE(holds) << moment << ": " << t.path << " [" << t.x << ", " << t.y << ", " << t.w << ", "
                           << t.h << "] " << check.what;
      }
  };
  checkAll("opened");
  // Free play (the piano) has no win layer.
  if (SceneObject* win = findByUniquePath(scene.engine(), "Canvas/WinLayer")) {
    win->setActive(true);
    scene.rt.advance(0.5);
    checkAll("win layer up");
  }
  if (!skipped.empty()) {
    std::string why;
    for (const std::string& s : skipped) why += s + "\n";
    GTEST_SKIP() << why;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryGame, GameLayoutTest, ::testing::ValuesIn(everyGameAtEverySize()),
                         [](const ::testing::TestParamInfo<LayoutCase>& i) {
                           return i.param.scene + "_" + std::to_string(i.param.size.w) + "x" +
                                  std::to_string(i.param.size.h);
                         });

}  // namespace
}  // namespace wumbly::testing
