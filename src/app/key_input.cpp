#include "app/key_input.h"

#include "platform/engine.h"

namespace wumbly {

void goBack(Engine& engine) {
  SceneManager& scenes = engine.scenes();
  const std::string& active = scenes.activeName();
  if (active == "FirstScene" || active.empty()) {
    engine.device().quit();
  } else if (active == "MainMenu") {
    if (scenes.has("FirstScene"))
      scenes.load("FirstScene");
    else
      engine.device().quit();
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
