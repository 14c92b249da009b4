// The whole program with the cloud game: a cloud carried to its pipe by a
// script whose points come from a dump of the same run's start.
#include <gtest/gtest.h>

#include <sstream>

#include "games/kit/app_run.h"
#include "games/kit/game_scene_fixture.h"

namespace wumbly {
namespace {

using testing::GameSceneFixture;

TEST(CloudBinaryTest, ACloudCarriedFromWhereTheDumpShowsItToItsPipeIsDelivered) {
  testing::ProgramRun run("--size 1280x720 --seed 9 --scene Game10_Cloud");
  const nlohmann::json start = run.dumpAt(1);
  ASSERT_FALSE(start.is_discarded());
  // The first cloud wholly on screen, and the pipe showing its picture.
  std::string picture;
  Vec2 from, to;
  for (const nlohmann::json& o : GameSceneFixture::activeUnder(start, "Canvas/Cielo/Nubols/")) {
    const auto* face = GameSceneFixture::object(start, o.at("path").get<std::string>() + "/Imatge");
    const auto& r = o.at("rect");
    if (!face || r[0].get<float>() < 0 || r[0].get<float>() + r[2].get<float>() > 1200) continue;
    picture = face->at("image").at("sprite");
    from = GameSceneFixture::centre(o);
    break;
  }
  ASSERT_FALSE(picture.empty());
  for (const nlohmann::json& o : GameSceneFixture::activeUnder(start, "Canvas/Tuberies/"))
    if (o.at("name") == "Imatge" && o.at("image").at("sprite") == picture) to = GameSceneFixture::centre(o);
  ASSERT_GT(to.y, 0);
  // The same run again with the same seed, the finger landing where the cloud was at that moment.
  std::ostringstream script;
  script << "1 down 2 " << from.x << " " << from.y << "\n1.2 move 2 " << to.x << " " << to.y << "\n1.4 up 2 "
         << to.x << " " << to.y << "\n";
  const testing::Trace trace = run.play(script.str(), 2);
  EXPECT_EQ(trace.count("sfx/touch"), 1);
  EXPECT_EQ(trace.count("sfx/right"), 1);
}

}  // namespace
}  // namespace wumbly
