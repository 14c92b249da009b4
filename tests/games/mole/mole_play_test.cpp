// Playing whack-a-mole as a child would, from what a dump of the scene shows:
// every few frames the tester looks for moles up and taps them on screen,
// lets some go, taps an empty hole now and then, and plays on to the win
// layer. And on every screen shape the lawn shows whole.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <sstream>

#include "games/mole/mole_test_scene.h"
#include "platform/core/scene_object.h"

namespace wumbly {
namespace {

using testing::GameSceneFixture;
using testing::MoleTestScene;

TEST(MolePlayTest, TappingTheMolesADumpShowsWinsDespiteSomeLetGo) {
  MoleTestScene s(1, {1280, 720, 21});
  s.start();
  int tapped = 0, letGo = 0, emptyTaps = 0;
  double lastTap = -1;
  std::set<std::string> seenUp;
  while (s.now() < 120) {
    const nlohmann::json dump = s.dump();
    if (const nlohmann::json* win = GameSceneFixture::object(dump, "Canvas/WinLayer");
        win && win->at("activeInHierarchy").get<bool>())
      break;
    std::ostringstream script;
    std::set<std::string> upNow;
    for (const nlohmann::json& o : GameSceneFixture::activeUnder(dump, "Canvas/field/")) {
      if (o.at("name") != "topo") continue;
      // A mole still down the hole shows nothing to tap yet.
      const float shown = o.at("image").at("fill").get<float>();
      if (shown < 0.3f) continue;
      const std::string path = o.at("path");
      upNow.insert(path);
      if (seenUp.count(path)) continue;  // the same mole, still up and already judged
      // One mole in four is let go, as a child sometimes misses one.
      if ((tapped + letGo) % 4 == 3) {
        ++letGo;
        continue;
      }
      // The middle of the part above the rim.
      const auto& r = o.at("rect");
      script << "0 tap " << r[0].get<float>() + r[2].get<float>() / 2 << " "
             << r[1].get<float>() + r[3].get<float>() * shown / 2 << "\n";
      ++tapped;
    }
    seenUp = upNow;
    if (script.str().empty() && emptyTaps < 3 && s.now() > 3 * (emptyTaps + 1)) {
      // An empty hole: nothing happens.
      for (const nlohmann::json& o : GameSceneFixture::activeUnder(dump, "Canvas/field/topos"))
        if (o.at("name") == "Lip") {
          const std::string hole = o.at("path").get<std::string>();
          const nlohmann::json* topo =
              GameSceneFixture::object(dump, hole.substr(0, hole.size() - 3) + "topo");
          const nlohmann::json* opening =
              GameSceneFixture::object(dump, hole.substr(0, hole.size() - 3) + "Back");
          if (topo && opening && !topo->at("activeInHierarchy").get<bool>()) {
            const Vec2 c = GameSceneFixture::centre(*opening);
            script << "0 tap " << c.x << " " << c.y << "\n";
            ++emptyTaps;
            break;
          }
        }
    }
    if (!script.str().empty()) lastTap = s.now();
    if (script.str().empty())
      s.rt.advance(0.1);
    else
      ASSERT_EQ(s.play(script.str(), 0.1), "");
  }
  ASSERT_TRUE(s.winLayer().activeInHierarchy()) << "tapped " << tapped << ", let go " << letGo;
  EXPECT_EQ(emptyTaps, 3);
  EXPECT_GE(letGo, 2);
  // Each tapped mole was hit once (a tap lands within a few frames, while it is still up).
  EXPECT_EQ(s.heard("mole/bonk"), tapped) << "empty holes make no sound";
  EXPECT_GE(tapped, 11) << "the moles let go cost hits";
  ASSERT_EQ(s.heard("sfx/complete"), 1);
  double complete = 0;
  for (const auto& h : s.happened)
    if (h.text == "sfx/complete") complete = h.at;
  EXPECT_GE(complete, lastTap);
  EXPECT_NEAR(s.now() - complete, 2.0, 0.12) << "the win layer opens 2 s after the filling hit";
  EXPECT_EQ(s.heard("sfx/win"), 1);
}

TEST(MolePlayTest, EveryHoleAndTheBarShowWholeOnEveryScreenShape) {
  struct Size {
    int w, h;
  };
  for (Size size : {Size{1920, 1080}, Size{1024, 768}, Size{1080, 2400}}) {
    SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
    MoleTestScene s(1, {size.w, size.h, 3});
    s.start();
    // Every mole shown up at once, at its highest, with a knock beside it at
    // its reach: the hammer raised, the bang and the stars.
    for (int i = 0; i < 9; ++i) {
      s.part(i, "topo").setActive(true);
      s.part(i, "topo").rect().anchoredPosition.y = 0;
      s.part(i, "topotouch").setActive(true);
      for (const char* knock : {"Stars", "Pow", "Hammer"})
        s.part(i, "topotouch").find(knock)->setActive(true);
      s.part(i, "topotouch").find("Hammer")->setLocalRotation(12);
    }
    s.rt.step();
    const nlohmann::json dump = s.dump();
    std::vector<std::array<float, 4>> moles;
    auto inside = [&](const nlohmann::json& o) {
      const auto& r = o.at("rect");
      EXPECT_GE(r[0].get<float>(), 0) << o.at("path");
      EXPECT_GE(r[1].get<float>(), 0) << o.at("path");
      EXPECT_LE(r[0].get<float>() + r[2].get<float>(), float(size.w) + 0.01f) << o.at("path");
      EXPECT_LE(r[1].get<float>() + r[3].get<float>(), float(size.h) + 0.01f) << o.at("path");
    };
    for (const nlohmann::json& o : GameSceneFixture::activeUnder(dump, "Canvas/")) {
      const std::string name = o.at("name");
      if (name == "topo") {
        inside(o);
        const auto& r = o.at("rect");
        moles.push_back({r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()});
        // Big enough for a small finger, and drawn unstretched.
        EXPECT_GE(r[2].get<float>(), 0.12f * float(std::min(size.w, size.h)));
        EXPECT_NEAR(r[3].get<float>() / r[2].get<float>(), 250.f / 220.f, 0.01f);
      }
      if (name == "Back" || name == "Lip" || name == "ProgressBar" || name == "btnBack") inside(o);
    }
    ASSERT_EQ(moles.size(), 9u);
    for (std::size_t i = 0; i < moles.size(); ++i)
      for (std::size_t j = i + 1; j < moles.size(); ++j) {
        const auto& a = moles[i];
        const auto& b = moles[j];
        const bool apart =
            a[0] + a[2] <= b[0] || b[0] + b[2] <= a[0] || a[1] + a[3] <= b[1] || b[1] + b[3] <= a[1];
        EXPECT_TRUE(apart) << i << " and " << j;
      }
    // The bar and the lawn do not overlap: the top row's moles sit below the bar.
    const nlohmann::json* bar = GameSceneFixture::object(dump, "Canvas/ProgressBar");
    ASSERT_NE(bar, nullptr);
    const float barBottom = bar->at("rect")[1].get<float>() + bar->at("rect")[3].get<float>();
    for (const auto& m : moles) EXPECT_GE(m[1], barBottom);
    // Nor does a knock on the top row hide under the bar.
    int knocks = 0;
    for (const nlohmann::json& o : GameSceneFixture::activeUnder(dump, "Canvas/field/")) {
      const std::string name = o.at("name");
      if (name != "Stars" && name != "Pow" && name != "Hammer") continue;
      ++knocks;
      inside(o);
      EXPECT_GE(o.at("rect")[1].get<float>(), barBottom) << o.at("path");
    }
    EXPECT_EQ(knocks, 27);
  }
}

}  // namespace
}  // namespace wumbly
