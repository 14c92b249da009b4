// Every button and caption of the three screens, dialogs open, is on screen
// whatever the screen's shape, and every button is big enough for a small
// child's finger.
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/runner/engine_runner.h"
#include "shell/shell_fixture.h"
#include "shell/test_menu.h"

namespace wumbly::testing {
namespace {

using ShellLayoutTest = ShellTest;

TEST_F(ShellLayoutTest, ButtonsAndCaptionsFitOnScreenAndButtonsAreAtLeast120ReferencePixels) {
  struct Size {
    int w, h;
  };
  for (const char* scene : {"FirstScene", "MainMenu", "ParentalScreen"})
    for (Size size : {Size{1920, 1080}, Size{1024, 768}, Size{2400, 1080}, Size{1280, 720}}) {
      SCOPED_TRACE(std::string(scene) + " " + std::to_string(size.w) + "x" + std::to_string(size.h));
      freshProcess();
      Engine::Config config;
      config.width = size.w;
      config.height = size.h;
      EngineRunner rt(config);
      rt.engine().log().setSink([](const std::string&) {});
      rt.engine().setResources(std::make_unique<NamedResources>());
      addShellScenes(rt.engine().scenes(), testMenu());
      rt.start(scene);
      rt.step();
      for (const char* dialog :
           {"Canvas/diffultyScreen", "Canvas/rateDialog", "Canvas/GDPRLayer", "Canvas/loading"})
        if (SceneObject* d = findByUniquePath(rt.engine(), dialog)) d->setActive(true);
      rt.step();

      // Reference pixels per screen pixel: the smaller of the two fits.
      const float unit = std::min(size.w / 1920.f, size.h / 1080.f);
      int buttons = 0;
      for (SceneObject* o : hierarchyOrder(rt.engine())) {
        if (!o->activeInHierarchy() || !o->get<Button>()) continue;
        ++buttons;
        const ScreenRect r = screenRect(rt.engine(), *o);
        EXPECT_GE(r.x, -0.5f) << uniquePath(*o);
        EXPECT_GE(r.y, -0.5f) << uniquePath(*o);
        EXPECT_LE(r.x + r.w, size.w + 0.5f) << uniquePath(*o);
        EXPECT_LE(r.y + r.h, size.h + 0.5f) << uniquePath(*o);
        EXPECT_GE(std::min(r.w, r.h) / unit, 120.f - 0.5f) << uniquePath(*o) << " too small";
      }
      EXPECT_GT(buttons, 0);
      // A caption's rectangle bounds its letters (they shrink to fit it).
      for (SceneObject* o : hierarchyOrder(rt.engine())) {
        if (!o->activeInHierarchy() || !o->get<Text>()) continue;
        const ScreenRect r = screenRect(rt.engine(), *o);
        EXPECT_GE(r.x, -0.5f) << uniquePath(*o);
        EXPECT_LE(r.x + r.w, size.w + 0.5f) << uniquePath(*o);
      }
    }
}

}  // namespace
}  // namespace wumbly::testing
