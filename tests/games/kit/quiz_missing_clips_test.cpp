// A build without its baked clips (the speech bake switched off, or a file
// lost): each missing clip is one log line, and both quizzes play on in silence.
#include <gtest/gtest.h>

#include <map>

#include "app/scene_list.h"
#include "assets/asset_registry.h"
#include "games/animals/animals_scene.h"
#include "games/animals/game8_animals.h"
#include "games/shapes/game5_shapes.h"
#include "games/shapes/shapes_scene.h"
#include "platform/runner/engine_runner.h"
#include "platform/scratch_dir.h"
#include "platform/ui/ui.h"

namespace wumbly {
namespace {

// The engine takes ownership of the resources it is given, so this forwards to a registry the test
// keeps. The registry must outlive the engine, which the test ensures by declaring it first.
class Borrowed : public Resources {
 public:
  explicit Borrowed(AssetRegistry& r) : r_(r) {}
  PictureRef picture(const std::string& p) override { return r_.picture(p); }
  SoundClip clip(const std::string& p) override { return r_.clip(p); }
  SceneObject* loadTemplate(Engine& e, const std::string& p) override { return r_.loadTemplate(e, p); }

 private:
  AssetRegistry& r_;
};

TEST(QuizWithoutClipsTest, EachMissingClipIsOneLineAndTheGamesGoOn) {
  // Nothing is ever written to this directory, so no baked clip can be found in it.
  testing::ScratchDir empty;
  std::map<std::string, int> lines;
  Log log;
  log.setSink([&](const std::string& l) { ++lines[l]; });
  AssetRegistry registry(empty.path(), nullptr, &log);
  registerGameAssets(registry);
  EngineRunner rt;
  // The engine's own log is silenced apart from the registry's, so the map counts only what the
  // registry reports.
  rt.engine().log().setSink([](const std::string&) {});
  rt.engine().setResources(std::make_unique<Borrowed>(registry));
  for (const GameModule* g : {&animalsGame(), &shapesGame()})
    for (const GameSceneEntry& s : g->scenes) rt.engine().scenes().add(s.menu.scene, s.build);

  rt.start("Game8_Animals");
  rt.advance(0.2);
  auto* animals = rt.engine().findFirstActive<Game8_Animals>();
  ASSERT_NE(animals, nullptr);
  // Asking for the sound and the name again in each round would repeat a log line if the registry
  // reported a clip at every request.
  for (int round = 0; round < 3; ++round) {
    animals->onClickPlaySound();
    animals->onClickPlayName();
    const int target = animals->currentElement();
    // Touch areas are numbered from 1 and elements from 0, so element 4 is tapped at "5".
    ASSERT_TRUE(rt.tap("Canvas/touch_list/" + std::to_string(target + 1)));
    rt.advance(2.1);
  }
  // The opening question plus one after each of the three right answers makes 4.
  EXPECT_EQ(animals->questionsAsked(), 4);

  // The same engine and registry carry on, so a clip already reported must stay quiet in the
  // second game too.
  rt.engine().scenes().load("Game5_Shapes");
  rt.advance(0.2);
  auto* shapes = rt.engine().findFirstActive<Game5_Shapes>();
  ASSERT_NE(shapes, nullptr);
  ASSERT_TRUE(rt.tap("Canvas/touch_list/" + std::to_string(shapes->currentElement() + 1)));
  rt.advance(3.1);
  EXPECT_EQ(shapes->promptsShown(), 2);

  // Without this, an empty map would let the loop below pass with nothing checked.
  ASSERT_FALSE(lines.empty()) << "the missing names and calls are reported";
  for (const auto& [line, count] : lines) {
    EXPECT_EQ(count, 1) << line;
    EXPECT_NE(line.find("assets: no sound \"animals/"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace wumbly
