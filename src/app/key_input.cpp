#include "app/key_input.h"

#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/input/input.h"
#include "platform/services/device.h"
#include "platform/ui/dialog.h"
#include "platform/ui/ui.h"
#include "shell/exit.h"

namespace wumbly {

void goBack(Engine& engine) {
  // An open dialog closes first, and that is all back does this time.
  if (Dialog* dialog = Dialog::topmost(engine)) {
    dialog->back();
    return;
  }
  SceneManager& scenes = engine.scenes();
  const std::string& active = scenes.activeName();
  if (active == "FirstScene" || active.empty()) {
    engine.device().quit();
  } else if (active == "MainMenu") {
    if (scenes.has("FirstScene"))
      scenes.load("FirstScene");
    else
      engine.device().quit();
  } else if (Exit* exit = engine.findFirstActive<Exit>()) {
    // The screen's own way out, pressed as a finger would press it, so
    // leaving by back makes the same advertising requests.
    Button* button = exit->object().get<Button>();
    if (button && button->acceptsPointer())
      button->click();
    else
      exit->onTouchExit();
  } else if (scenes.has("MainMenu")) {
    scenes.load("MainMenu");
  } else {
    engine.device().quit();
  }
}

void KeyInput::press(const std::string& name) {
  if (name == "Escape") {
    goBack(engine_);
  } else if (name == "F11") {
    if (onFullScreen) onFullScreen();
  } else {
    held_.insert(name);
  }
}

void KeyInput::release(const std::string& name) {
  held_.erase(name);
}

void KeyInput::tap(const std::string& name) {
  press(name);
  if (held_.count(name)) momentary_.insert(name);
}

void KeyInput::applyAxes() {
  auto on = [&](const char* k) { return held_.count(k) ? 1.f : 0.f; };
  Input& in = engine_.input();
  in.setAxis("Horizontal", on("Right") - on("Left"));
  in.setAxis("Vertical", on("Up") - on("Down"));
  // Script taps hold for exactly the frame the axes were just written for.
  for (const auto& k : momentary_) held_.erase(k);
  momentary_.clear();
}

}  // namespace wumbly
