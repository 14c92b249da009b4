#pragma once
// Plays a parsed script into an engine as game time passes.
#include <string>
#include <vector>

#include "app/automation_script.h"

namespace wumbly {

class Engine;
class KeyInput;

class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {}

  // Applies every event due by `now` (game seconds), in order. False when an
  // @PATH names no object (`why` names the line); nothing after it runs.
  bool applyDue(Engine& engine, KeyInput& keys, double now, std::string* why = nullptr);
  bool finished() const { return next_ >= events_.size() && releases_.empty(); }
  // When the last input (a hold's release included) happens.
  double endTime() const;
  // When the next input not yet applied happens; infinity when none is left.
  double nextTime() const;

 private:
  struct Release {
    double time;
    Vec2 point;  // engine coordinates
  };
  std::vector<ScriptEvent> events_;
  std::size_t next_ = 0;
  std::vector<Release> releases_;
};

}  // namespace wumbly
