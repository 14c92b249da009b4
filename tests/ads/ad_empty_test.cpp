// The advertising manager: one per process, the store platforms' rules, the
// rewarded-video flow with its pause (and the ways it must not stay paused or
// grant what was not earned), the lock overlays, and the log lines it writes.
#include "ads/ad_empty.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ad_button.h"
#include "ads/ad_requests.h"
#include "ads/plat.h"
#include "app/key_input.h"
#include "param_name.h"
#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/core/scene_object.h"
#include "platform/core/trace.h"
#include "platform/runner/recording_device.h"
#include "platform/runner/recording_host.h"
#include "platform/services/settings_store.h"
#include "platform/ui/ui.h"
#include "shell/advertising_manager_object.h"
#include "shell/shell_fixture.h"

namespace wumbly::testing {
namespace {

// A device whose window can lose and regain the user's attention.
class FocusDevice : public RecordingDevice {
 public:
  using RecordingDevice::RecordingDevice;
  bool hasFocus() const override { return focus; }
  // Starts true, so a test that leaves it alone runs with the window in front throughout. Tests
  // write it directly, and the engine sees the change when it next asks hasFocus().
  bool focus = true;
};

class AdEmptyTest : public ::testing::Test {
 protected:
  // An empty platform leaves "platformName" out of the host's fields, which the manager treats as
  // VIVO. The field must be filled before rt.start(), because the manager reads it once, as it is
  // created.
  explicit AdEmptyTest(const std::string& platform = "") {
    // AdEmpty::Instance is static and would outlast this engine, so process-wide state is reset
    // before the engine is set up and again in the destructor.
    resetProcessState();
    Engine& e = rt.engine();
    e.log().setSink([](const std::string&) {});
    // Lines are collected from trace events, not from the sink, because the tests expect lines
    // written after the manager has switched the log off. Listening starts before the first scene
    // so that the lines from awake() are caught too.
    e.trace().listen([this](const TraceEvent& ev) {
      if (ev.kind == "log") logs.push_back(ev.text("text"));
    });
    e.setResources(std::make_unique<NamedResources>());
    auto h = std::make_unique<RecordingHost>(&e.trace());
    // The raw pointer is taken before the move: afterwards `h` is null and the engine owns the
    // host. The device below is handled the same way.
    host = h.get();
    if (!platform.empty()) host->staticFields["platformName"] = platform;
    e.setHost(std::move(h));
    auto d = std::make_unique<FocusDevice>(dir.path(), &e.trace());
    device = d.get();
    e.setDevice(std::move(d));
    e.scenes().add("Start", [](Engine& en) { addAdvertisingManager(en); });
    // This scene adds no manager of its own. Tests that come here rely on the one made in "Start"
    // surviving the scene change.
    e.scenes().add("Game", [](Engine& en) {
      SceneObject& canvas = en.create("Canvas");
      canvas.add<Canvas>();
      // Lock gets no key and so falls back on its parent's name, "Game4". Twin is given that key
      // outright, which makes two overlays share one unlock. Twin sits 500 units across, more than
      // either width, so a tap on one can't land on the other.
      SceneObject& item = en.create("Game4", &canvas);
      item.rect().sizeDelta = {300, 300};
      SceneObject& lock = en.create("Lock", &item);
      lock.rect().sizeDelta = {300, 300};
      lock.add<Image>();
      lock.add<Button>();
      lock.add<ADButton>();
      SceneObject& other = en.create("Twin", &canvas);
      other.rect().anchoredPosition = {500, 0};
      other.rect().sizeDelta = {200, 200};
      other.add<Image>();
      other.add<Button>();
      other.add<ADButton>().key = "Game4";
      en.create("OppoOnly", &canvas).add<plat>();
    });
    rt.start("Start");
    rt.step();
  }
  ~AdEmptyTest() override { resetProcessState(); }

  AdEmpty& manager() { return *AdEmpty::Instance; }
  void goToGame() {
    rt.engine().scenes().load("Game");
    rt.step();
    rt.step();
  }
  // Keeps the method names in call order and drops the arguments. The list runs from the last
  // host->calls.clear(), so comparing it whole also catches extra calls.
  std::vector<std::string> calls() const {
    std::vector<std::string> out;
    for (const HostCall& c : host->calls) out.push_back(c.method);
    return out;
  }
  double timeScale() { return rt.engine().clock().timeScale; }
  bool active(const std::string& path) {
    // A missing object counts as inactive. A false result therefore covers both hidden and
    // removed, while a true one proves that the object exists and that its parents are active as
    // well.
    SceneObject* o = findByUniquePath(rt.engine(), path);
    return o && o->activeInHierarchy();
  }
  void report(const std::string& text) {
    // Takes the host's own route, a message addressed to the manager's object by name, and the
    // frame that follows delivers it.
    host->post({"AdEmpty", "ReceiveRewardFromAndroid", text});
    rt.step();
  }

  // Declared before `rt` so that it is destroyed after it: the device inside the engine was given
  // this directory's path.
  ScratchDir dir;
  EngineRunner rt;
  // Both pointers borrow objects owned by the engine and are valid while `rt` is.
  RecordingHost* host = nullptr;
  FocusDevice* device = nullptr;
  std::vector<std::string> logs;
};

TEST_F(AdEmptyTest, OneManagerForTheProcessAndItsLogLinesInOrder) {
  AdEmpty* first = AdEmpty::Instance;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(host->fieldReads, (std::vector<std::string>{"platformName"}));
  // Built again (the start screen visited twice): the copy removes itself.
  rt.engine().scenes().load("Start");
  rt.step();
  rt.step();
  EXPECT_EQ(AdEmpty::Instance, first);
  int managers = 0;
  // Each comparison adds 0 or 1. The two frames above give the copy time to leave the hierarchy
  // before the count.
  for (SceneObject* o : hierarchyOrder(rt.engine())) managers += o->name() == "AdEmpty";
  EXPECT_EQ(managers, 1);
  // The first pair comes from the manager that took Instance, the second from the copy, which logs
  // its awake() and then its own removal.
  EXPECT_EQ(logs, (std::vector<std::string>{"awake()...", "赋值自身instance", "awake()...", "销毁自身"}));
  EXPECT_FALSE(rt.engine().log().enabled()) << "the manager switches the log off before its first frame";
}

// One reported platform name with what must follow from it. nativeFalseCalls holds the host calls
// for a native request that is not forced; an empty list means the request is dropped.
struct PlatformCase {
  const char* reported;
  AdEmpty::platformName platform;
  std::vector<std::string> chaPingCalls;  // host calls for one interstitial request
  std::vector<std::string> nativeFalseCalls;
  bool platShown;
};

class AdPlatformTest : public AdEmptyTest, public ::testing::WithParamInterface<PlatformCase> {
 protected:
  // GetParam() is static in GoogleTest and the parameter is set before construction, so it can be
  // used here although the WithParamInterface base is not built yet.
  AdPlatformTest() : AdEmptyTest(GetParam().reported) {}
};

TEST_P(AdPlatformTest, RulesFollowTheStorePlatform) {
  const PlatformCase& c = GetParam();
  EXPECT_EQ(AdEmpty::CurrentPlatform(), c.platform);
  // Drops whatever was recorded while the scene started, so that the comparison covers this one
  // request.
  host->calls.clear();
  adShowChaPing();  // what the win layer asks
  EXPECT_EQ(calls(), c.chaPingCalls);
  host->calls.clear();
  adShowNative(false);
  EXPECT_EQ(calls(), c.nativeFalseCalls);
  host->calls.clear();
  adShowNative(true);
  EXPECT_EQ(calls(), (std::vector<std::string>{"ADShowNative"})) << "forced on every platform";
  goToGame();
  EXPECT_EQ(active("Canvas/OppoOnly"), c.platShown);
}

// OPPO turns an interstitial request into a native one, and MI alone lets an unforced native
// request through. The last two rows fix the fallback: an empty name and an unknown one such as
// "XIAOMI" both count as VIVO.
INSTANTIATE_TEST_SUITE_P(
    Platforms, AdPlatformTest,
    ::testing::Values(PlatformCase{"OPPO", AdEmpty::OPPO, {"ADShowNative"}, {}, true},
                      PlatformCase{"MI", AdEmpty::MI, {"ADShowChaPing"}, {"ADShowNative"}, false},
                      PlatformCase{"VIVO", AdEmpty::VIVO, {"ADShowChaPing"}, {}, false},
                      PlatformCase{"", AdEmpty::VIVO, {"ADShowChaPing"}, {}, false},
                      PlatformCase{"XIAOMI", AdEmpty::VIVO, {"ADShowChaPing"}, {}, false}),
    [](const ::testing::TestParamInfo<PlatformCase>& i) {
      // Tests the first character, which is the terminator for the empty name. GoogleTest does not
      // accept an empty test name, hence "none".
      return *i.param.reported ? paramName(i.param.reported) : "none";
    });

// OPPO is where a detour would show: there adShowChaPing() ends in ADShowNative and
// adShowNative(false) reaches no host method at all.
class OppoAdEmptyTest : public AdEmptyTest {
 protected:
  OppoAdEmptyTest() : AdEmptyTest("OPPO") {}
};

// The host names them in its messages; on OPPO too each goes straight to its
// host method, the interstitial as an interstitial.
TEST_F(OppoAdEmptyTest, TheStaticTwinsGoStraightToTheBridge) {
  // Written out in full because the host method is not simply the message without "_Static":
  // ADShowMoreExciting_Static calls MoreExciting.
  const std::vector<std::pair<std::string, std::string>> twins = {
      {"ADShowKaiPing_Static", "ADShowKaiPing"},
      {"ADShowBanner_Static", "ADShowBanner"},
      {"ADShowNative_Static", "ADShowNative"},
      {"ADShowNative_IntervalTime_Static", "ADShowNative_IntervalTime"},
      {"ADShowNative_IntervalNumber_Static", "ADShowNative_IntervalNumber"},
      {"ADShowChaPing_Static", "ADShowChaPing"},
      {"ADShowQuit_Static", "ADShowQuit"},
      {"ADShowMoreExciting_Static", "MoreExciting"},
      {"ADShowMobileType_Static", "ADShowMobileType"},
      {"YinSiZhengCe_Static", "YinSiZhengCe"},
  };
  for (const auto& [message, method] : twins) {
    SCOPED_TRACE(message);
    host->calls.clear();
    host->post({"AdEmpty", message, ""});
    rt.step();
    EXPECT_EQ(calls(), (std::vector<std::string>{method}));
  }
}

TEST_F(AdEmptyTest, PlatformLogLines) {
  logs.clear();
  // With no platform reported the manager is on VIVO, so this unforced request is refused and
  // leaves a log line instead of a host call.
  adShowNative(false);
  manager().ADShowQuit();
  EXPECT_EQ(logs, (std::vector<std::string>{"非小米平台，原生已禁用"})) << "ADShowQuit writes no line";
  EXPECT_EQ(calls().back(), "ADShowQuit");
}

struct ReportCase {
  const char* report;
  bool granted;
};

// The match is exact and case-sensitive: "Reward fail" and "reward" grant nothing, yet they end
// the pause just as "Reward" does, and so does an empty report.
TEST_F(AdEmptyTest, OnlyAnExactRewardGrantsAndEveryReportResumes) {
  for (const ReportCase& c :
       {ReportCase{"Reward", true}, ReportCase{"fail", false}, ReportCase{"Reward fail", false},
        ReportCase{"Rewardfail", false}, ReportCase{"reward", false}, ReportCase{"", false}}) {
    SCOPED_TRACE(c.report);
    int granted = 0;
    // An empty text skips the dialog and starts the video within this call, which is why the pause
    // can be checked without running a frame.
    manager().ShowRewardPanel("", [&granted] { ++granted; });
    EXPECT_EQ(timeScale(), 0) << "paused while the video plays";
    EXPECT_EQ(calls().back(), "ADShowReward");
    report(c.report);
    EXPECT_EQ(granted, c.granted ? 1 : 0);
    EXPECT_EQ(timeScale(), 1);
    if (c.granted) {
      report("Reward");
      EXPECT_EQ(granted, 1) << "a callback runs at most once";
    }
  }
}

TEST_F(AdEmptyTest, ARewardWithNothingPendingOnlyResumes) {
  // The pause is set by hand with no video requested, so the report has no callback to run and
  // still has to bring the time scale back to 1.
  rt.engine().clock().timeScale = 0;
  report("Reward");
  EXPECT_EQ(timeScale(), 1);
}

TEST_F(AdEmptyTest, AFailedVideoCallNeitherPausesForEverNorGrants) {
  host->failing = {"ADShowReward"};
  int granted = 0;
  manager().ShowRewardPanel("", [&granted] { ++granted; });
  // No frame runs between the request and this check, so the pause has to be undone inside
  // ShowRewardPanel itself. The callback is dropped as well, which the late "Reward" below
  // confirms.
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(manager().waitingForReward());
  report("Reward");
  EXPECT_EQ(granted, 0);
}

TEST_F(AdEmptyTest, RegainingFocusWithoutAReportResumesButGrantsNothing) {
  int granted = 0;
  manager().ShowRewardPanel("", [&granted] { ++granted; });
  device->focus = false;  // the store's player in front
  // Frames pass with the focus away, and the pause must hold through them. It ends on the first
  // frame after the focus returns, without waiting for a report.
  rt.advance(1);
  EXPECT_EQ(timeScale(), 0);
  device->focus = true;
  rt.step();
  EXPECT_EQ(timeScale(), 1);
  EXPECT_EQ(granted, 0);
}

TEST_F(AdEmptyTest, RewardDialogYesPlaysNoDeclinesForGood) {
  int granted = 0;
  // A text that is not empty opens the dialog first; the video and its pause wait for Button_Yes.
  manager().ShowRewardPanel("观看视频解锁", [&granted] { ++granted; });
  ASSERT_TRUE(active("AdEmpty/CustomCanvas/Panel/RewardDialog"));
  EXPECT_EQ(
      findByUniquePath(rt.engine(), "AdEmpty/CustomCanvas/Panel/RewardDialog/Text_Dialog")->get<Text>()->text,
      "观看视频解锁");
  EXPECT_EQ(timeScale(), 1) << "time runs while the dialog is open";
  ASSERT_TRUE(rt.tap("AdEmpty/CustomCanvas/Panel/RewardDialog/Button_No"));
  EXPECT_FALSE(active("AdEmpty/CustomCanvas/Panel/RewardDialog"));
  // A later video, asked for by something else, must not unlock what was declined.
  manager().ShowRewardPanel("", nullptr);
  report("Reward");
  EXPECT_EQ(granted, 0);

  // `granted` is still 0 from the declined round, so the 1 at the end comes from this request
  // alone.
  manager().ShowRewardPanel("观看视频解锁", [&granted] { ++granted; });
  ASSERT_TRUE(rt.tap("AdEmpty/CustomCanvas/Panel/RewardDialog/Button_Yes"));
  EXPECT_FALSE(active("AdEmpty/CustomCanvas/Panel/RewardDialog"));
  EXPECT_EQ(timeScale(), 0);
  report("Reward");
  EXPECT_EQ(granted, 1);
}

// The host's one-argument form: the dialog shows its text (an empty one stays
// closed) and exactly one video plays at once, its report granting nothing.
TEST_F(AdEmptyTest, TheHostsRewardPanelPlaysOneVideoAndShowsItsText) {
  for (const std::string text : {"", "观看视频"}) {
    SCOPED_TRACE(text);
    host->calls.clear();
    // Calls the manager's message handler directly, so the results can be checked before a frame
    // has run.
    manager().receiveMessage("ShowRewardPanel", text);
    EXPECT_EQ(calls(), (std::vector<std::string>{"ADShowReward"}));
    EXPECT_EQ(timeScale(), 0);
    EXPECT_EQ(active("AdEmpty/CustomCanvas/Panel/RewardDialog"), !text.empty());
    report("Reward");
    EXPECT_EQ(timeScale(), 1);
    if (!text.empty()) {
      EXPECT_EQ(findByUniquePath(rt.engine(), "AdEmpty/CustomCanvas/Panel/RewardDialog/Text_Dialog")
                    ->get<Text>()
                    ->text,
                text);
      // The report ended the pause but left the dialog open, so its No button can still be tapped.
      ASSERT_TRUE(rt.tap("AdEmpty/CustomCanvas/Panel/RewardDialog/Button_No"));
    }
  }
}

TEST_F(AdEmptyTest, BackClosesTheRewardDialogAsItsNoDoes) {
  // The check on the scene name needs a scene other than the first: it would fail if the same back
  // press also left "Game".
  goToGame();
  int granted = 0;
  manager().ShowRewardPanel("观看视频解锁", [&granted] { ++granted; });
  goBack(rt.engine());
  rt.step();
  EXPECT_FALSE(active("AdEmpty/CustomCanvas/Panel/RewardDialog"));
  EXPECT_EQ(rt.engine().scenes().activeName(), "Game") << "the first back only closes the dialog";
  manager().ShowRewardPanel("", nullptr);
  report("Reward");
  EXPECT_EQ(granted, 0) << "declined by back";
}

TEST_F(AdEmptyTest, LoopDialogDoesNothingInTheFirstSceneAndOffersAVideoElsewhere) {
  host->calls.clear();
  manager().receiveMessage("ShowLoopDialog", "");
  EXPECT_TRUE(host->calls.empty()) << "not even the native request";
  EXPECT_FALSE(active("AdEmpty/CustomCanvas/Panel/LoopDialog"));
  goToGame();
  manager().receiveMessage("ShowLoopDialog", "");
  // On VIVO an unforced native request makes no host call, so this one has to get past that rule.
  // The list was last cleared in "Start", which also shows that changing scene made no host call.
  EXPECT_EQ(calls(), (std::vector<std::string>{"ADShowNative"}));
  ASSERT_TRUE(active("AdEmpty/CustomCanvas/Panel/LoopDialog"));
  ASSERT_TRUE(rt.tap("AdEmpty/CustomCanvas/Panel/LoopDialog/Button_Yes"));
  EXPECT_EQ(timeScale(), 0);
  report("Reward");
  EXPECT_EQ(timeScale(), 1);
  manager().receiveMessage("ShowLoopDialog", "");
  ASSERT_TRUE(rt.tap("AdEmpty/CustomCanvas/Panel/LoopDialog/Button_No"));
  // Declining the loop dialog asks for an interstitial, where accepting it above played a rewarded
  // video.
  EXPECT_EQ(calls().back(), "ADShowChaPing");
}

TEST_F(AdEmptyTest, LockOverlaysUnlockTogetherAfterAWatchedVideoAndStayUnlocked) {
  goToGame();
  ASSERT_TRUE(active("Canvas/Game4/Lock"));
  EXPECT_EQ(findByUniquePath(rt.engine(), "Canvas/Game4/Lock")->get<ADButton>()->key, "Game4")
      << "an empty key is the parent's name";
  // Skipped: nothing unlocks.
  ASSERT_TRUE(rt.tap("Canvas/Game4/Lock"));
  ASSERT_TRUE(rt.tap("AdEmpty/CustomCanvas/Panel/RewardDialog/Button_Yes"));
  report("fail");
  EXPECT_TRUE(active("Canvas/Game4/Lock"));
  // The second argument is the value returned when nothing is stored, so 0 here means the skipped
  // video left no unlock behind.
  EXPECT_EQ(rt.engine().settings().getInt("Game4", 0), 0);
  // Watched: both overlays with the key go, and stay gone when the scene comes back.
  ASSERT_TRUE(rt.tap("Canvas/Game4/Lock"));
  ASSERT_TRUE(rt.tap("AdEmpty/CustomCanvas/Panel/RewardDialog/Button_Yes"));
  report("Reward");
  rt.step();
  EXPECT_EQ(rt.engine().settings().getInt("Game4", 0), 1);
  EXPECT_FALSE(active("Canvas/Game4/Lock"));
  EXPECT_FALSE(active("Canvas/Twin"));
  // The scene is built afresh with its overlays active, so finding Lock hidden shows that the
  // stored 1 was read back.
  goToGame();
  EXPECT_FALSE(active("Canvas/Game4/Lock"));
}

TEST(AdButtonAloneTest, ATapWithNoManagerIsIgnored) {
  // Clears any manager from an earlier test; this test builds its own engine and no scene here
  // adds one.
  resetProcessState();
  EngineRunner rt;
  rt.engine().scenes().add("Alone", [](Engine& e) {
    SceneObject& canvas = e.create("Canvas");
    canvas.add<Canvas>();
    SceneObject& lock = e.create("Lock", &canvas);
    lock.rect().sizeDelta = {300, 300};
    lock.add<Image>();
    lock.add<Button>();
    lock.add<ADButton>().key = "Slot4";
  });
  rt.start("Alone");
  rt.step();
  // The tap must land on the button, or the checks below would pass without the click ever being
  // handled.
  ASSERT_TRUE(rt.tap("Canvas/Lock"));
  rt.step();
  EXPECT_EQ(rt.engine().settings().getInt("Slot4", 0), 0);
  EXPECT_TRUE(findByUniquePath(rt.engine(), "Canvas/Lock")->activeInHierarchy());
}

}  // namespace
}  // namespace wumbly::testing

namespace wumbly::testing {
namespace {

TEST_F(AdEmptyTest, ALoadingPanelThatLeavesWithItsSceneIsLeftAloneWhenTheWaitEnds) {
  goToGame();
  SceneObject* panel = findByUniquePath(rt.engine(), "Canvas/Game4");
  ASSERT_NE(panel, nullptr);
  panel->setActive(false);
  // Shows the panel within the call and starts a wait that holds on to it. That wait belongs to
  // the manager and so outlives the scene that owns the panel.
  manager().Loading(panel);
  EXPECT_TRUE(panel->activeSelf()) << "shown at once";
  rt.engine().scenes().load("Start");  // the manager and its wait stay, the panel goes
  // The panel was destroyed with its scene, so `panel` must not be used from here on. The checks
  // look at the manager and the scene name instead, after enough time for the wait to end.
  rt.advance(5);
  EXPECT_NE(AdEmpty::Instance, nullptr);
  EXPECT_EQ(rt.engine().scenes().activeName(), "Start");
}

}  // namespace
}  // namespace wumbly::testing
