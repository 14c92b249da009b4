#pragma once
// Timed input for automation: one event a line, "T kind args", T in seconds
// of game time, points in screen pixels from the top-left corner. "#" starts
// a comment. The parsed events are sorted by time (stable, so lines with the
// same T run in file order).
#include <string>
#include <vector>

#include "platform/math.h"

namespace wumbly {

struct ScriptEvent {
  enum class Kind { Tap, Down, Move, Up, Cancel, TapPath, HoldPath, Tilt, Key };
  double time = 0;
  int line = 0;
  Kind kind = Kind::Tap;
  int finger = 0;
  Vec2 point;
  std::string path;    // TapPath, HoldPath: the object's path as a dump shows it
  double seconds = 0;  // HoldPath
  Vec3 tilt;           // Tilt
  std::string key;     // Key: one of scriptKeyNames()
};

struct ParsedScript {
  std::vector<ScriptEvent> events;
  std::string error;  // "LINE: why" for the first bad line; empty when all are good
  bool ok() const { return error.empty(); }
};

ParsedScript parseScript(const std::string& text);
// Key names a script may press: Escape, F11, Left, Right, Up, Down.
const std::vector<std::string>& scriptKeyNames();

}  // namespace wumbly
