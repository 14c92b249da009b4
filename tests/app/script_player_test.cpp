// A script played into an engine: drags, taps on object paths, holds, keys.
#include "app/script_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/automation_script.h"
#include "app/key_input.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/input/input.h"
#include "platform/runner/engine_runner.h"
#include "platform/services/device.h"
#include "platform/ui/ui.h"

namespace wumbly {
namespace {

class ScriptPlayerTest : public ::testing::Test {
 protected:
  ScriptPlayerTest() : rt_({1280, 720, 1}), keys_(rt_.engine()) {
    rt_.engine().scenes().add("FirstScene", [this](Engine& e) {
      SceneObject& canvas = e.create("Canvas");
      canvas.add<Canvas>();
      for (int i = 0; i < 2; ++i) {
        SceneObject& b = e.create("Button", &canvas);
        b.rect().anchorAt({0.5f, 0.5f});
        b.rect().anchoredPosition = {i == 0 ? -400.f : 400.f, 0};
        b.rect().sizeDelta = {200, 200};
        b.add<Image>();
        Button& button = b.add<Button>();
        // Presses and clicks are recorded apart: a finger going down fills downs_ at once, while
        // clicks_ gets its entry only after the release. The hold test depends on that difference.
        button.addClick([this, i] { clicks_.push_back(i); });
        button.onPointerDown.push_back([this, i] { downs_.push_back(i); });
      }
    });
    rt_.start("FirstScene");
  }

  // Runs the script for `seconds`, recording the phases finger 0 shows each frame.
  std::string play(const std::string& text, double seconds) {
    std::string why;
    const std::optional<std::vector<ScriptEvent>> events = parseScript(text, &why);
    EXPECT_TRUE(events) << why;
    // A failed EXPECT does not stop the test, so a script that did not parse is replaced by an
    // empty one rather than read from an empty optional.
    player_ = ScriptPlayer(events.value_or(std::vector<ScriptEvent>{}));
    return runUntil(seconds);
  }
  std::string runUntil(double seconds) {
    // `seconds` is a moment on the engine's clock, not a duration, so a second call goes on from
    // where the first stopped. The small margin keeps rounding in the summed steps from adding a
    // frame.
    while (rt_.time() < seconds - 1e-9) {
      // Due events go in before the axes and the step, so the frame recorded below already shows
      // them. An error returns before the step, and no later event is applied.
      if (std::string why; !player_.applyDue(rt_.engine(), keys_, rt_.time(), &why)) return why;
      keys_.applyAxes();
      rt_.step();
      // A run of Stationary frames is kept as one entry, while other phases are added each time
      // they are seen. The expected lists thus do not depend on how many frames a finger rests.
      for (const Touch& t : rt_.engine().input().touches())
        if (phases_.empty() || phases_.back() != t.phase || t.phase != TouchPhase::Stationary)
          phases_.push_back(t.phase);
      axes_.push_back(rt_.engine().input().axis("Horizontal"));
    }
    return {};
  }

  // Declared before keys_ because members are built in order of declaration and keys_ is given
  // this engine.
  EngineRunner rt_;
  KeyInput keys_;
  ScriptPlayer player_{{}};
  std::vector<int> clicks_, downs_;
  std::vector<TouchPhase> phases_;
  std::vector<float> axes_;
};

TEST_F(ScriptPlayerTest, ADragGivesBeganMovedEnded) {
  // The events are 0.1 s apart, which leaves frames of rest between them. The finger lifts where
  // it last moved to, so Ended follows with no further Moved.
  EXPECT_EQ(play("0.1 down 0 100 100\n0.2 move 0 150 120\n0.3 move 0 200 140\n0.4 up 0 200 140\n", 0.6), "");
  const std::vector<TouchPhase> expected{
      TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved, TouchPhase::Stationary,
      TouchPhase::Moved, TouchPhase::Stationary, TouchPhase::Ended};
  EXPECT_EQ(phases_, expected);
}

TEST_F(ScriptPlayerTest, TapOnAPathPressesThatButtonOnly) {
  // Siblings share the name "Button": paths carry their index, as a dump shows.
  EXPECT_EQ(play("0.1 tap @Canvas/Button[1]\n", 0.5), "");
  EXPECT_EQ(clicks_, std::vector<int>{1});
}

TEST_F(ScriptPlayerTest, TapAtPixelsPressesWhatIsThere) {
  // Button 0 sits 400 layout units (267 px) left of the centre of a 1280x720 screen.
  EXPECT_EQ(play("0.1 tap 373 360\n", 0.5), "");
  EXPECT_EQ(clicks_, std::vector<int>{0});
}

TEST_F(ScriptPlayerTest, HoldKeepsTheFingerDownForItsSeconds) {
  // The hold starts at 0.1 s and lasts 1 s, so the release at 1.1 s falls between the two moments
  // checked, 0.9 and 1.3.
  EXPECT_EQ(play("0.1 hold @Canvas/Button[0] 1\n", 0.9), "");
  EXPECT_EQ(downs_, std::vector<int>{0});
  EXPECT_TRUE(clicks_.empty()) << "still held at 0.9 s";
  EXPECT_EQ(runUntil(1.3), "");
  EXPECT_EQ(clicks_, std::vector<int>{0});
}

TEST_F(ScriptPlayerTest, AnUnknownPathStopsWithTheLineNumber) {
  // The first tap lands in a corner away from both buttons, and the third would click button 0 if
  // the script went on. An empty clicks_ therefore proves that it stopped.
  const std::string why = play("0.1 tap 1 1\n0.2 tap @Canvas/Nothing\n0.3 tap @Canvas/Button[0]\n", 0.5);
  EXPECT_NE(why.find("line 2"), std::string::npos) << why;
  EXPECT_NE(why.find("Canvas/Nothing"), std::string::npos) << why;
  EXPECT_TRUE(clicks_.empty()) << "nothing after the bad line runs";
}

TEST_F(ScriptPlayerTest, AKeyTapHoldsItsAxisForOneFrame) {
  EXPECT_EQ(play("0.05 key Right\n", 0.2), "");
  int framesOn = 0;
  // The comparison is exact, so the axis must reach its full value at once and leave it on the
  // next frame.
  for (float a : axes_) framesOn += a == 1.f;
  EXPECT_EQ(framesOn, 1);
}

TEST(GoBackTest, EscapeWalksBackToTheStartScreenThenQuits) {
  EngineRunner rt;
  Engine& e = rt.engine();
  for (const char* name : {"FirstScene", "MainMenu", "Game2_Memory"}) e.scenes().add(name, [](Engine&) {});
  rt.start("Game2_Memory");
  KeyInput keys(e);
  keys.press("Escape");
  // The scene's name is read after a step, once the change of scene has taken place.
  rt.step();
  EXPECT_EQ(e.scenes().activeName(), "MainMenu");
  keys.press("Escape");
  rt.step();
  EXPECT_EQ(e.scenes().activeName(), "FirstScene");
  EXPECT_FALSE(e.device().quitRequested());
  // No step follows this press: the request to quit is already set when the call returns.
  keys.press("Escape");
  EXPECT_TRUE(e.device().quitRequested());
}

}  // namespace
}  // namespace wumbly
