// The built-in title screen shown when no scene is registered.
#include "app/title_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/core/trace.h"
#include "platform/headless/headless_runtime.h"
#include "platform/ui/ui.h"

namespace wumbly {
namespace {

TEST(TitleSceneTest, ShowsTheNameAndAnswersAPress) {
  HeadlessRuntime rt({1280, 720, 1});
  addTitleScene(rt.engine().scenes());
  ASSERT_EQ(rt.engine().scenes().count(), 1);
  std::vector<std::string> logged;
  rt.engine().trace().listen([&](const TraceEvent& e) {
    if (e.kind == "log") logged.push_back(e.text("text"));
  });
  rt.start("Wumbly");
  rt.step();
  SceneObject* title = rt.engine().find("Canvas/Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->get<Text>()->text, "Wumbly");
  // The play button sits below the middle of the screen.
  const ScreenRect r = screenRect(rt.engine(), *rt.engine().find("Canvas/Play"));
  EXPECT_GT(r.centre().y, 360);
  ASSERT_TRUE(rt.tap("Canvas/Play"));
  ASSERT_FALSE(logged.empty());
  EXPECT_EQ(logged.back(), "title: play pressed");
}

}  // namespace
}  // namespace wumbly
