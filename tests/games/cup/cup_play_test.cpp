// Playing the cup game as a child would, from what dumps of the scene show:
// the tester sees which cup the ball goes under, keeps its eye on that cup
// through the mixing, taps where it ends up (once a wrong one on purpose),
// and plays on to the win layer. And on every screen shape the cups show whole.
#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "games/cup/cup_test_scene.h"
#include "platform/core/scene_object.h"

namespace wumbly {
namespace {

using testing::CupTestScene;
using testing::GameSceneFixture;

std::string tapAt(Vec2 p) {
  std::ostringstream line;
  line << "0 tap " << p.x << " " << p.y << "\n";
  return line.str();
}

TEST(CupPlayTest, FollowingTheBallThroughTheMixWinsAfterOneWrongGuess) {
  CupTestScene s(2, {1280, 720, 9});
  s.start();
  const std::string cups = "Canvas/Table/cups";
  bool guessedWrong = false;
  double lastPress = -1;
  int presses = 0;
  while (s.now() < 200 && !s.winLayer().activeInHierarchy()) {
    // Watch for the next show (the blocker comes on as the ball is placed), then follow the ball's cup.
    std::string followed;
    while (followed.empty() && s.now() < 200) {
      s.rt.advance(0.1);
      const nlohmann::json dump = s.dump();
      if (!GameSceneFixture::activeIn(dump, "Canvas/dontTouch")) continue;
      for (int i = 0; i < 3; ++i)
        if (GameSceneFixture::activeIn(dump, cups + "[" + std::to_string(i) + "]/Ball"))
          followed = cups + "[" + std::to_string(i) + "]";
    }
    ASSERT_FALSE(followed.empty());
    // During the show and the mix a blocker lies over the cups: a tap does nothing.
    nlohmann::json dump = s.dump();
    const nlohmann::json* blocker = GameSceneFixture::object(dump, "Canvas/dontTouch");
    ASSERT_NE(blocker, nullptr);
    ASSERT_TRUE(blocker->at("activeInHierarchy").get<bool>());
    EXPECT_TRUE(blocker->value("blocker", false));
    const int rightBefore = s.heard("sfx/right") + s.heard("sfx/wrong");
    ASSERT_EQ(s.play(tapAt(GameSceneFixture::centre(*GameSceneFixture::object(dump, followed + "/Cup")))),
              "");
    EXPECT_EQ(s.heard("sfx/right") + s.heard("sfx/wrong"), rightBefore);

    // Until the blocker goes, the followed cup is wherever its picture now is.
    while (GameSceneFixture::activeIn(s.dump(), "Canvas/dontTouch")) s.rt.advance(0.1);
    dump = s.dump();
    std::string target = followed;
    if (!guessedWrong) {
      // Once, the child picks the cup next to it.
      const int k = followed.back() == ']' ? followed[followed.size() - 2] - '0' : 0;
      target = cups + "[" + std::to_string((k + 1) % 3) + "]";
      guessedWrong = true;
    }
    const Vec2 at = GameSceneFixture::centre(*GameSceneFixture::object(dump, target + "/Cup"));
    lastPress = s.now();
    ++presses;
    ASSERT_EQ(s.play(tapAt(at)), "");
    s.rt.advance(0.3);
    const nlohmann::json after = s.dump();
    EXPECT_TRUE(GameSceneFixture::activeIn(after, followed + "/Ball"))
        << "the ball is still under the followed cup";
    // A full bar on screen: the round is won, the win layer is on its way.
    if (GameSceneFixture::object(after, "Canvas/ProgressBar/progress_bar")->at("image").at("fill") >= 1.0) {
      while (!GameSceneFixture::activeIn(s.dump(), "Canvas/WinLayer") && s.now() - lastPress < 3) s.rt.step();
      break;
    }
  }
  ASSERT_TRUE(s.winLayer().activeInHierarchy());
  EXPECT_EQ(presses, 4);
  EXPECT_EQ(s.heard("sfx/wrong"), 1);
  EXPECT_EQ(s.heard("sfx/right"), 3);
  EXPECT_FLOAT_EQ(s.bar().fillAmount(), 1);
  double right = 0;
  for (const auto& h : s.happened)
    if (h.text == "sfx/right") right = h.at;
  EXPECT_GE(right, lastPress);
  EXPECT_NEAR(s.now() - right, 1.5, 0.02) << "the win layer opens 1.5 s after the last right guess";
  EXPECT_EQ(s.heard("sfx/win"), 1);
}

TEST(CupPlayTest, EveryCupShowsWholeAndUnstretchedOnEveryScreenShape) {
  struct Size {
    int w, h;
  };
  for (Size size : {Size{1920, 1080}, Size{1024, 768}, Size{1080, 2400}}) {
    SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
    CupTestScene s(1, {size.w, size.h, 3});
    s.start();
    // The tallest moment: a cup lifted with its ball showing.
    for (int i = 0; i < 3; ++i) s.part(i, "Ball").setActive(true);
    s.part(1, "Cup").rect().anchoredPosition.y = 100;
    s.rt.step();
    const nlohmann::json dump = s.dump();
    std::vector<std::array<float, 4>> rects;
    for (const nlohmann::json& o : GameSceneFixture::activeUnder(dump, "Canvas/")) {
      const std::string name = o.at("name");
      if (name != "Cup" && name != "Ball" && name != "ProgressBar" && name != "btnBack") continue;
      const auto& r = o.at("rect");
      const std::array<float, 4> box{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(),
                                     r[3].get<float>()};
      EXPECT_GE(box[0], 0) << o.at("path");
      EXPECT_GE(box[1], 0) << o.at("path");
      EXPECT_LE(box[0] + box[2], float(size.w) + 0.01f) << o.at("path");
      EXPECT_LE(box[1] + box[3], float(size.h) + 0.01f) << o.at("path");
      if (name == "Cup") {
        EXPECT_NEAR(box[3] / box[2], 440.f / 380.f, 0.01f);
        EXPECT_GE(box[2], 0.15f * float(std::min(size.w, size.h))) << "a cup is a big target";
        rects.push_back(box);
      }
    }
    ASSERT_EQ(rects.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
      for (std::size_t j = i + 1; j < 3; ++j)
        EXPECT_TRUE(rects[i][0] + rects[i][2] <= rects[j][0] || rects[j][0] + rects[j][2] <= rects[i][0])
            << i << " and " << j << " side by side";
    const nlohmann::json* bar = GameSceneFixture::object(dump, "Canvas/ProgressBar");
    ASSERT_NE(bar, nullptr);
    const float barBottom = bar->at("rect")[1].get<float>() + bar->at("rect")[3].get<float>();
    for (const auto& r : rects) EXPECT_GT(r[1], barBottom) << "the lifted cup stays below the bar";
  }
}

}  // namespace
}  // namespace wumbly
