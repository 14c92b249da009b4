#include "ads/ad_empty.h"

#include <map>

#include "ads/advertising_system.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/services/device.h"
#include "platform/services/host.h"
#include "platform/ui/ui.h"

namespace wumbly {

const bool AdEmpty::resetsWithProcess_ = addProcessStateReset([] {
  Instance = nullptr;
  platform_ = VIVO;
});

void AdEmpty::awake() {
  log().write("awake()...");
  if (Instance && Instance != this) {
    log().write("销毁自身");
    object().destroy();
    return;
  }
  log().write("赋值自身instance");
  Instance = this;
  engine().keepAcrossLoads(object());
  // The host's activity says which store the app was published in; anything
  // else (or no host at all) leaves the platform as it was.
  const std::string name = host().staticField("platformName");
  if (name == "MI") platform_ = MI;
  if (name == "VIVO") platform_ = VIVO;
  if (name == "OPPO") platform_ = OPPO;
}

void AdEmpty::start() {
  // For the rest of the process: nothing switches it on again.
  log().setEnabled(false);
}

void AdEmpty::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void AdEmpty::update() {
  // Messages arrive between frames, while the game may be paused.
  for (const HostMessage& m : host().takeMessages(object().name())) receiveMessage(m.method, m.argument);
  // Back from another app (a store's video player) with no report: the game
  // goes on rather than staying paused for ever. Only a "Reward" report grants.
  const bool focus = device().hasFocus();
  if (focus && !hadFocus_ && waitingForReward_) resume();
  hadFocus_ = focus;
}

void AdEmpty::receiveMessage(const std::string& method, const std::string& argument) {
  using Op = void (AdEmpty::*)();
  static const std::map<std::string, Op> noArgument = {
      {"ADShowKaiPing", &AdEmpty::ADShowKaiPing},
      {"ADShowBanner", &AdEmpty::ADShowBanner},
      {"ADShowNative_IntervalTime", &AdEmpty::ADShowNative_IntervalTime},
      {"ADShowNative_IntervalNumber", &AdEmpty::ADShowNative_IntervalNumber},
      {"ADShowChaPing", &AdEmpty::ADShowChaPing},
      {"ADShowQuit", &AdEmpty::ADShowQuit},
      {"ADShowMoreExciting", &AdEmpty::ADShowMoreExciting},
      {"ADShowMobileType", &AdEmpty::ADShowMobileType},
      {"YinSiZhengCe", &AdEmpty::YinSiZhengCe},
      {"ShowLoopDialog", &AdEmpty::ShowLoopDialog},
      {"Btn_NoLoop", &AdEmpty::Btn_NoLoop},
      {"Btn_YesLoop", &AdEmpty::Btn_YesLoop},
      {"Btn_No", &AdEmpty::Btn_No},
      {"Btn_Yes", &AdEmpty::Btn_Yes},
      {"Btn_DisableShowBanner", &AdEmpty::Btn_DisableShowBanner},
      {"Btn_EnableShowBanner", &AdEmpty::Btn_EnableShowBanner},
      {"Btn_CloseNativeAd", &AdEmpty::Btn_CloseNativeAd},
  };
  static const std::map<std::string, void (*)(Engine&)> statics = {
      {"ADShowKaiPing_Static", &AdEmpty::ADShowKaiPing_Static},
      {"ADShowBanner_Static", &AdEmpty::ADShowBanner_Static},
      {"ADShowNative_Static", &AdEmpty::ADShowNative_Static},
      {"ADShowNative_IntervalTime_Static", &AdEmpty::ADShowNative_IntervalTime_Static},
      {"ADShowNative_IntervalNumber_Static", &AdEmpty::ADShowNative_IntervalNumber_Static},
      {"ADShowChaPing_Static", &AdEmpty::ADShowChaPing_Static},
      {"ADShowQuit_Static", &AdEmpty::ADShowQuit_Static},
      {"ADShowMoreExciting_Static", &AdEmpty::ADShowMoreExciting_Static},
      {"ADShowMobileType_Static", &AdEmpty::ADShowMobileType_Static},
      {"YinSiZhengCe_Static", &AdEmpty::YinSiZhengCe_Static},
  };
  if (auto it = statics.find(method); it != statics.end()) return it->second(engine());
  if (method == "ReceiveRewardFromAndroid") return ReceiveRewardFromAndroid(argument);
  if (method == "ADShowReward") return ADShowReward(argument);
  if (method == "ShowRewardPanel") return ShowRewardPanel(argument);
  if (auto it = noArgument.find(method); it != noArgument.end()) (this->*(it->second))();
}

void AdEmpty::ADShowKaiPing() {
  AdvertisingSystem::ADShowKaiPing(engine());
}
void AdEmpty::ADShowBanner() {
  AdvertisingSystem::ADShowBanner(engine());
}
void AdEmpty::ADShowNative_IntervalTime() {
  AdvertisingSystem::ADShowNative_IntervalTime(engine());
}
void AdEmpty::ADShowNative_IntervalNumber() {
  AdvertisingSystem::ADShowNative_IntervalNumber(engine());
}
void AdEmpty::ADShowQuit() {
  AdvertisingSystem::ADShowQuit(engine());
}
void AdEmpty::ADShowMoreExciting() {
  AdvertisingSystem::ADShowMoreExciting(engine());
}
void AdEmpty::ADShowMobileType() {
  AdvertisingSystem::ADShowMobileType(engine());
}
void AdEmpty::YinSiZhengCe() {
  AdvertisingSystem::YinSiZhengCe(engine());
}
void AdEmpty::ADShowReward(const std::string& award) {
  AdvertisingSystem::ADShowReward(engine(), award);
}

void AdEmpty::ADShowNative(bool apply) {
  if (platform_ == MI || apply)
    AdvertisingSystem::ADShowNative(engine());
  else
    log().write("非小米平台，原生已禁用");
}

void AdEmpty::ADShowChaPing() {
  if (platform_ != OPPO) {
    AdvertisingSystem::ADShowChaPing(engine());
  } else {
    AdvertisingSystem::ADShowNative(engine());
    log().write("OPPO平台插屏自动转化为原生");
  }
}

void AdEmpty::ADShowKaiPing_Static(Engine& e) {
  AdvertisingSystem::ADShowKaiPing(e);
}
void AdEmpty::ADShowBanner_Static(Engine& e) {
  AdvertisingSystem::ADShowBanner(e);
}
void AdEmpty::ADShowNative_Static(Engine& e) {
  AdvertisingSystem::ADShowNative(e);
}
void AdEmpty::ADShowNative_IntervalTime_Static(Engine& e) {
  AdvertisingSystem::ADShowNative_IntervalTime(e);
}
void AdEmpty::ADShowNative_IntervalNumber_Static(Engine& e) {
  AdvertisingSystem::ADShowNative_IntervalNumber(e);
}
void AdEmpty::ADShowChaPing_Static(Engine& e) {
  AdvertisingSystem::ADShowChaPing(e);
}
void AdEmpty::ADShowQuit_Static(Engine& e) {
  AdvertisingSystem::ADShowQuit(e);
}
void AdEmpty::ADShowMoreExciting_Static(Engine& e) {
  AdvertisingSystem::ADShowMoreExciting(e);
}
void AdEmpty::ADShowMobileType_Static(Engine& e) {
  AdvertisingSystem::ADShowMobileType(e);
}
void AdEmpty::YinSiZhengCe_Static(Engine& e) {
  AdvertisingSystem::YinSiZhengCe(e);
}

void AdEmpty::playRewardedVideo() {
  engine().clock().timeScale = 0;
  waitingForReward_ = true;
  // A call that could not be made brings no report: the game must not stay
  // paused waiting for one, and nothing is granted.
  if (!AdvertisingSystem::ADShowReward(engine(), "Reward")) {
    onReward = nullptr;
    resume();
  }
}

void AdEmpty::resume() {
  waitingForReward_ = false;
  engine().clock().timeScale = 1;
}

void AdEmpty::ShowRewardPanel(const std::string& dialog, std::function<void()> action) {
  if (dialog.empty()) {
    onReward = std::move(action);
    playRewardedVideo();
    return;
  }
  if (Text* t = DialogText()) t->text = dialog;
  if (SceneObject* d = RewardDialog()) d->setActive(true);
  onReward = std::move(action);
}

void AdEmpty::ShowRewardPanel(const std::string& dialog) {
  // The offer stays on screen while its video plays at once: one video,
  // with or without a text.
  ShowRewardPanel(dialog, [] {});
  if (!dialog.empty()) playRewardedVideo();
}

void AdEmpty::ReceiveRewardFromAndroid(const std::string& rewardIndex) {
  if (rewardIndex.find("fail") == std::string::npos && rewardIndex == "Reward" && onReward) {
    // Cleared before it runs, so a callback that asks for another video keeps its own.
    auto granted = std::move(onReward);
    onReward = nullptr;
    granted();
  }
  resume();
}

void AdEmpty::ShowLoopDialog() {
  if (scenes().activeIndex() == 0) return;
  ADShowNative(true);
  if (SceneObject* d = LoopDialog()) d->setActive(true);
}

void AdEmpty::Btn_NoLoop() {
  if (SceneObject* d = LoopDialog()) d->setActive(false);
  ADShowChaPing();
}

void AdEmpty::Btn_YesLoop() {
  engine().clock().timeScale = 0;
  if (SceneObject* d = LoopDialog()) d->setActive(false);
  // The report then only resumes the game.
  onReward = [] {};
  playRewardedVideo();
}

void AdEmpty::Btn_No() {
  if (SceneObject* d = RewardDialog()) d->setActive(false);
  // Declined: a later video must not unlock what was turned down here.
  onReward = nullptr;
}

void AdEmpty::Btn_Yes() {
  engine().clock().timeScale = 0;
  if (SceneObject* d = RewardDialog()) d->setActive(false);
  playRewardedVideo();
}

void AdEmpty::Btn_DisableShowBanner() {
  AdvertisingSystem::DisableShowBanner(engine());
}
void AdEmpty::Btn_EnableShowBanner() {
  AdvertisingSystem::EnableShowBanner(engine());
}
void AdEmpty::Btn_CloseNativeAd() {
  AdvertisingSystem::CloseNativeAd(engine());
}

namespace {

// Binds a dialog button to an operation of whichever manager is live when it is pressed.
void bind(SceneObject& dialog, const char* child, void (AdEmpty::*op)()) {
  SceneObject* b = dialog.find(child);
  Button* button = b ? b->get<Button>() : nullptr;
  if (!button) return;
  button->addClick([op] {
    if (AdEmpty::Instance) (AdEmpty::Instance->*op)();
  });
}

}  // namespace

SceneObject* AdEmpty::LoopDialog() {
  if (!loopDialog) {
    if (SceneObject* d = object().find("CustomCanvas/Panel/LoopDialog")) {
      loopDialog = d->weak();
      bind(*d, "Button_No", &AdEmpty::Btn_NoLoop);
      bind(*d, "Button_Yes", &AdEmpty::Btn_YesLoop);
    }
  }
  return loopDialog.get();
}

SceneObject* AdEmpty::RewardDialog() {
  if (!rewardDialog) {
    if (SceneObject* d = object().find("CustomCanvas/Panel/RewardDialog")) {
      rewardDialog = d->weak();
      bind(*d, "Button_No", &AdEmpty::Btn_No);
      bind(*d, "Button_Yes", &AdEmpty::Btn_Yes);
    }
  }
  return rewardDialog.get();
}

Text* AdEmpty::DialogText() {
  SceneObject* d = RewardDialog();
  SceneObject* t = d ? d->find("Text_Dialog") : nullptr;
  return t ? t->get<Text>() : nullptr;
}

void AdEmpty::Loading(SceneObject* panel) {
  if (!panel) return;
  // The manager outlives scenes, and so does this routine: the panel may
  // have gone with its scene by the time the wait is over.
  startRoutine("DelayShow", [](Weak<SceneObject> p) -> Routine {
    p->setActive(true);
    co_await waitRealtime(4);
    if (p) p->setActive(false);
  }(panel->weak()));
}

}  // namespace wumbly
