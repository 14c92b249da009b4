#pragma once
// The one advertising manager of the process: created with the start screen
// and kept across scenes. It reads the store platform from the host, applies
// the platforms' rules to interstitial and native requests, owns the loop and
// reward dialogs (children "CustomCanvas/Panel/LoopDialog" and
// "CustomCanvas/Panel/RewardDialog" of its object) and pauses the game while
// the host plays a rewarded video. The host's messages to the manager's
// object are taken between frames; callers elsewhere go through
// ad_requests.h, which do nothing while no manager exists.
#include <functional>
#include <string>

#include "platform/core/component.h"

namespace wumbly {

class Text;

class AdEmpty : public ComponentOf<AdEmpty> {
 public:
  enum platformName { VIVO = 0, MI = 1, OPPO = 2 };

  // The live manager, or null.
  static inline AdEmpty* Instance = nullptr;
  static platformName CurrentPlatform() { return platform_; }

  std::function<void()> onReward;
  // Values of the scene that no code reads.
  float delayShowTime = 300;
  float loopShowTime = 30;

  // Straight to the bridge.
  void ADShowKaiPing();
  void ADShowBanner();
  void ADShowNative_IntervalTime();
  void ADShowNative_IntervalNumber();
  void ADShowQuit();
  void ADShowMoreExciting();
  void ADShowMobileType();
  void YinSiZhengCe();
  void ADShowReward(const std::string& award);
  // Under the platform rules.
  virtual void ADShowNative(bool apply);
  virtual void ADShowChaPing();
  // The static twins the host may call by name: straight to the bridge,
  // without the platform rules.
  static void ADShowKaiPing_Static(Engine& e);
  static void ADShowBanner_Static(Engine& e);
  static void ADShowNative_Static(Engine& e);
  static void ADShowNative_IntervalTime_Static(Engine& e);
  static void ADShowNative_IntervalNumber_Static(Engine& e);
  static void ADShowChaPing_Static(Engine& e);
  static void ADShowQuit_Static(Engine& e);
  static void ADShowMoreExciting_Static(Engine& e);
  static void ADShowMobileType_Static(Engine& e);
  static void YinSiZhengCe_Static(Engine& e);

  // The rewarded video: with an empty `dialog` at once, otherwise after the
  // reward dialog's yes. `action` runs when the host reports "Reward".
  void ShowRewardPanel(const std::string& dialog, std::function<void()> action);
  void ShowRewardPanel(const std::string& dialog);
  // The host's report of a rewarded video.
  void ReceiveRewardFromAndroid(const std::string& rewardIndex);
  // Its object's host messages are taken here, every frame.
  bool takesHostMessages() const override { return true; }
  // Shows `panel` for 4 seconds of real time.
  void Loading(SceneObject* panel);

  // Dialog buttons and the manager's host switches.
  void Btn_NoLoop();
  void Btn_YesLoop();
  void Btn_No();
  void Btn_Yes();
  void Btn_DisableShowBanner();
  void Btn_EnableShowBanner();
  void Btn_CloseNativeAd();

  // The host addresses its messages to the object by name and may name any
  // operation that takes no argument or one text; unknown names are ignored.
  void receiveMessage(const std::string& method, const std::string& argument);

  // True while a rewarded video runs and the game waits for the host.
  bool waitingForReward() const { return waitingForReward_; }

 protected:
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void ShowLoopDialog();
  SceneObject* LoopDialog();
  SceneObject* RewardDialog();
  Text* DialogText();
  void playRewardedVideo();
  void resume();

  static inline platformName platform_ = VIVO;
  // Back to a fresh process: no manager, platform VIVO (see platform/core/process_state.h).
  static const bool resetsWithProcess_;
  // The manager is kept across loads: what it holds, it holds weakly.
  Weak<SceneObject> loopDialog;
  Weak<SceneObject> rewardDialog;
  bool waitingForReward_ = false;
  bool hadFocus_ = true;
};

}  // namespace wumbly
