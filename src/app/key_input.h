#pragma once
// Keys as the app understands them, by name ("Escape", "F11", "Left", "Right",
// "Up", "Down"), whether they come from the keyboard or from a script.
// Arrows drive the "Horizontal" and "Vertical" axes while held; Escape goes
// back; F11 asks the window to toggle full screen.
#include <functional>
#include <set>
#include <string>

namespace wumbly {

class Engine;

// Escape: an open dialog closes; otherwise a screen with a way out (a game's
// or the parents' area's back button) presses it, the main menu goes to
// "FirstScene", and the start screen quits the app.
void goBack(Engine& engine);

class KeyInput {
 public:
  explicit KeyInput(Engine& engine) : engine_(engine) {}
  std::function<void()> onFullScreen;

  void press(const std::string& name);
  void release(const std::string& name);
  // A press that lets go after one frame (script "key" lines).
  void tap(const std::string& name);
  // Writes the axes for the coming frame; call once before each frame.
  void applyAxes();

 private:
  Engine& engine_;
  std::set<std::string> held_;
  std::set<std::string> momentary_;
};

}  // namespace wumbly
