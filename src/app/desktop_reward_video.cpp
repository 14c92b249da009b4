#include "app/desktop_reward_video.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/runner/recording_host.h"
#include "platform/ui/dialog.h"
#include "platform/ui/ui.h"
#include "shell/shell_ui.h"

namespace wumbly {

namespace {

// Counts down in real seconds, so it runs while the game's time is stopped.
class RewardVideoCountdown : public ComponentOf<RewardVideoCountdown> {
 public:
  RecordingHost* host = nullptr;
  Text* number = nullptr;
  Image* bar = nullptr;

  void finish(const std::string& report) {
    if (done_) return;
    sendReport(report);
    object().destroy();
  }

 protected:
  void update() override {
    left_ -= time().unscaledDeltaTime;
    if (left_ <= 0) return finish("Reward");
    if (number) number->text = std::to_string(int(std::ceil(left_)));
    if (bar) bar->setFillAmount(float(1 - left_ / DesktopRewardVideo::kSeconds));
  }
  // Gone without an end of its own (a scene load took it): the manager is
  // still waiting with the game paused, and a video that was not watched
  // to its end is a failure.
  void onDestroy() override {
    if (!done_) sendReport("fail");
  }

 private:
  // One report a video, whichever way it ends.
  void sendReport(const std::string& report) {
    done_ = true;
    host->post({DesktopRewardVideo::kManagerObject, "ReceiveRewardFromAndroid", report});
  }
  double left_ = DesktopRewardVideo::kSeconds;
  bool done_ = false;
};

void show(Engine& e, RecordingHost& host) {
  using namespace shell_ui;
  SceneObject& root = e.create("RewardVideo");
  SceneObject& canvasObject = e.create("Canvas", &root);
  // Above everything, the manager's dialogs included.
  canvasObject.add<Canvas>().sortingOrder = 200;
  SceneObject& screen = fill(e, canvasObject, "Screen");
  // Opaque and press-swallowing: the game behind can be neither seen nor touched.
  screen.add<Image>().color = Color::rgb255(20, 22, 48);
  caption(e, screen, "txtVideo", "Video", {0, 260}, {900, 160}, 110);
  auto& countdown = root.add<RewardVideoCountdown>();
  countdown.host = &host;
  // Back (Escape) skips it, as a store's player takes the back key; it is
  // the topmost layer, so back reaches it before anything under it.
  root.add<Dialog>().onBack = [&countdown] { countdown.finish("fail"); };
  countdown.number = &caption(e, screen, "txtSeconds", "5", {0, 20}, {400, 300}, 260);
  Image& track = image(e, screen, "Track", "", {0, -230}, {1000, 50}, Color::rgb255(60, 64, 110));
  track.raycastTarget = false;
  Image& bar = image(e, screen, "Bar", "", {0, -230}, {1000, 50}, Color::rgb255(255, 200, 60));
  bar.raycastTarget = false;
  bar.type = ImageType::Filled;
  bar.fillMethod = FillMethod::Horizontal;
  bar.setFillAmount(0);
  countdown.bar = &bar;
  // Small and in a corner: for a parent, not a target for a child's taps.
  Button& skip = button(e, screen, "btnSkip", "ui/close", {860, 440}, {110, 110}, nullptr);
  skip.addClick([&countdown] { countdown.finish("fail"); });
}

}  // namespace

void DesktopRewardVideo::install(Engine& engine, RecordingHost& host) {
  host.onCall("ADShowReward", [&engine, &host](const std::vector<std::string>&) { show(engine, host); });
}

}  // namespace wumbly
