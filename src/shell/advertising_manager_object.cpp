#include "shell/advertising_manager_object.h"

#include "ads/ad_empty.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/ui/dialog.h"
#include "platform/ui/ui.h"
#include "shell/shell_ui.h"

namespace wumbly {

namespace {

using namespace shell_ui;

// A dialog whose buttons are its direct children, as the manager finds them:
// "Button_No" (a cross) and "Button_Yes" (a play sign), over a dimmed layer
// that keeps presses off the screen behind.
SceneObject& managerDialog(Engine& e, SceneObject& panel, const char* name, const char* text) {
  SceneObject& layer = fill(e, panel, name);
  layer.add<Image>().color = kDim;
  image(e, layer, "Box", "ui/panel", {0, 0}, {1100, 640}).raycastTarget = false;
  label(e, layer, "Text_Dialog", text, {0, 130}, {960, 220}, 80);
  Button& no = button(e, layer, "Button_No", "ui/close", {-230, -170}, {190, 190}, nullptr);
  button(e, layer, "Button_Yes", "ui/play", {230, -170}, {230, 230}, nullptr);
  // Back (Escape, Android's back key) answers no, as the cross does.
  layer.add<Dialog>().onBack = [&no] { no.click(); };
  layer.setActive(false);
  return layer;
}

}  // namespace

SceneObject& addAdvertisingManager(Engine& e) {
  SceneObject& root = e.create("AdEmpty");
  SceneObject& canvasObject = e.create("CustomCanvas", &root);
  // Above every scene's own canvas: a dialog covers whatever screen is open.
  canvasObject.add<Canvas>().sortingOrder = 100;
  SceneObject& panel = fill(e, canvasObject, "Panel");
  managerDialog(e, panel, "LoopDialog", "Watch a video to play on?");
  managerDialog(e, panel, "RewardDialog", "");
  root.add<AdEmpty>();
  return root;
}

}  // namespace wumbly
