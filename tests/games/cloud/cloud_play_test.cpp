// Cloud flight played as a child would, seen only through dumps of the scene:
// find a cloud that is on screen and the pipe showing its picture, carry it
// there with a finger, and do it again until the win layer opens; one cloud
// goes to a wrong pipe first.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "games/cloud/cloud_scene.h"
#include "games/kit/game_scene_fixture.h"
#include "games/kit/target_size.h"
#include "shell/game_helper.h"

namespace wumbly {
namespace {

using testing::GameSceneFixture;

struct Seen {
  std::string path, picture;
  Vec2 centre;
};

// Clouds wholly on screen and the pipes, as the dump shows them: a cloud or a
// pipe is an object under its row whose "Imatge" child shows its picture.
struct Board {
  std::vector<Seen> clouds, pipes;
};

Board look(const nlohmann::json& dump, Vec2 screen) {
  Board b;
  for (const nlohmann::json& o : GameSceneFixture::activeUnder(dump, "Canvas/")) {
    const std::string path = o.at("path");
    const auto* face = GameSceneFixture::object(dump, path + "/Imatge");
    if (!face || !face->contains("image")) continue;
    const Seen seen{path, face->at("image").at("sprite"), GameSceneFixture::centre(o)};
    const auto& r = o.at("rect");
    if (path.rfind("Canvas/Cielo/Nubols/", 0) == 0) {
      const bool whole = r[0].get<float>() >= 0 && r[0].get<float>() + r[2].get<float>() <= screen.x - 60;
      if (whole) b.clouds.push_back(seen);
    } else if (path.rfind("Canvas/Tuberies/", 0) == 0) {
      b.pipes.push_back(seen);
    }
  }
  return b;
}

std::string carry(int finger, Vec2 from, Vec2 to) {
  std::ostringstream s;
  s << "0 down " << finger << " " << from.x << " " << from.y << "\n"
    << "0.1 move " << finger << " " << (from.x + to.x) / 2 << " " << (from.y + to.y) / 2 << "\n"
    << "0.2 move " << finger << " " << to.x << " " << to.y << "\n"
    << "0.3 up " << finger << " " << to.x << " " << to.y << "\n";
  return s.str();
}

TEST(CloudPlayTest, CarryingEveryCloudToItsPipeWinsAfterOneWrongDrop) {
  for (auto [width, height] : {std::pair{1920, 1080}, {1024, 768}, {1080, 2400}}) {
    GameSceneFixture game({width, height, 21});
    game.addGame(cloudGame());
    GameHelper::DIFICULTAD = 2;
    game.start("Game10_Cloud");
    const Vec2 screen{float(width), float(height)};

    int delivered = 0, wrongDrops = 0;
    double completeAt = -1;
    for (int turn = 0; turn < 40 && delivered < 12; ++turn) {
      const Board b = look(game.dump(), screen);
      ASSERT_EQ(b.pipes.size(), 6u);
      if (b.clouds.empty()) {
        game.play("", 0.3);  // wait for one to drift into view
        continue;
      }
      const Seen& cloud = b.clouds.front();
      const bool wrong = wrongDrops == 0;
      std::optional<Vec2> target;
      for (const Seen& p : b.pipes)
        if ((p.picture == cloud.picture) != wrong) target = p.centre;
      ASSERT_TRUE(target) << cloud.path;
      ASSERT_EQ(game.play(carry(turn % 3, cloud.centre, *target), 0.7), "");
      wrongDrops += wrong;
      delivered = game.heard("sfx/right");
      ASSERT_EQ(game.heard("sfx/wrong"), wrongDrops) << cloud.path;
    }
    ASSERT_EQ(delivered, 12) << width << "x" << height;
    for (const auto& h : game.happened)
      if (h.text == "sfx/complete") completeAt = h.at;
    ASSERT_GE(completeAt, 0);
    // The bar is full, and the win layer opens two seconds after the last delivery.
    const nlohmann::json full = game.dump();
    EXPECT_EQ(GameSceneFixture::object(full, "Canvas/Progress/progress_bar")->at("image").at("fill"), 1.0);
    game.rt.advance(completeAt + 1.95 - game.rt.time());
    EXPECT_FALSE(GameSceneFixture::object(game.dump(), "Canvas/WinLayer")->at("active").get<bool>());
    game.rt.advance(0.1);
    EXPECT_TRUE(GameSceneFixture::object(game.dump(), "Canvas/WinLayer")->at("active").get<bool>());
    EXPECT_EQ(game.heard("sfx/win"), 1);
  }
}

// On every screen shape, a phone held upright too, each cloud's and each
// pipe's picture is at least the kit's minimum target size, so a child can
// tell which cloud goes where.
TEST(CloudPlayTest, EveryPictureIsBigEnoughToTellOnEveryScreenShape) {
  for (auto [width, height] : {std::pair{1920, 1080}, {1024, 768}, {1080, 2400}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    GameSceneFixture game({width, height, 3});
    game.addGame(cloudGame());
    game.start("Game10_Cloud");
    int pictures = 0;
    for (const nlohmann::json& o : GameSceneFixture::activeUnder(game.dump(), "Canvas/")) {
      if (o.at("name") != "Imatge") continue;
      ++pictures;
      EXPECT_GE(std::min(o.at("rect")[2].get<float>(), o.at("rect")[3].get<float>()),
                kit::minTargetPixels(width, height))
          << o.at("path");
    }
    EXPECT_EQ(pictures, 12 + 6);
  }
}

}  // namespace
}  // namespace wumbly
