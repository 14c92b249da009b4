#pragma once
// The game kit's fixture with the matching game registered, and what a tester
// reads off a dump of it: each piece's pair number (its name), its place on
// the screen and its picture.
#include <string>
#include <vector>

#include "games/kit/finger_drag.h"
#include "games/kit/game_scene_fixture.h"
#include "games/matching/game9_relacionar.h"
#include "games/matching/matching_scene.h"
#include "platform/core/process_state.h"
#include "round/touch_script.h"

namespace wumbly::testing {

struct DumpedPiece {
  int pair;
  Vec2 centre;
  std::string picture;
  float alpha;
};

class MatchingTestScene : public GameSceneFixture {
 public:
  explicit MatchingTestScene(Engine::Config config = {}) : GameSceneFixture(config) {
    resetProcessState();
    addGame(matchingGame());
  }
  ~MatchingTestScene() { resetProcessState(); }

  void start() { GameSceneFixture::start("Game9_Relacionar"); }
  Game9_Relacionar& game() { return *engine().findFirstActive<Game9_Relacionar>(); }
  double now() { return engine().clock().time; }

  // The pieces of one column ("_zona_left" or "_zona_right"), top to bottom.
  std::vector<DumpedPiece> pieces(const std::string& column) const {
    std::vector<DumpedPiece> out;
    for (const auto& o : activeUnder(dump(), "Canvas/" + column + "/")) {
      if (!o.contains("image")) continue;
      out.push_back({std::stoi(o.at("name").get<std::string>()), centre(o), o.at("image").at("sprite"),
                     o.at("image").at("color")[3].get<float>() / 255.f});
    }
    return out;
  }
  Vec2 left(int pair) const { return find("_zona_left", pair).centre; }
  Vec2 right(int pair) const { return find("_zona_right", pair).centre; }
  DumpedPiece find(const std::string& column, int pair) const {
    for (const DumpedPiece& p : pieces(column))
      if (p.pair == pair) return p;
    return {-1, {}, {}, 0};
  }
  // Sound clips heard from `t` on, in order.
  std::vector<std::string> soundsSince(double t) const {
    std::vector<std::string> out;
    for (const Happening& h : since(t))
      if (h.kind == "sound") out.push_back(h.text);
    return out;
  }

  // Draws a line from the left piece of pair `from` to the right piece of pair `to`.
  void drawLine(int from, int to, bool lift = true) { dragFinger(rt, {left(from), right(to)}, lift, 30); }
};

}  // namespace wumbly::testing
