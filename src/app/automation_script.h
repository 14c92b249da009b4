#pragma once
// Timed input for automation: one event a line, "T kind args", T in seconds
// of game time, points in screen pixels from the top-left corner. "#" starts
// a comment. The parsed events are sorted by time (stable, so lines with the
// same T run in file order).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace wumbly {

// Input from outside is held to what a run can reach and a float can hold:
// times (a script's, --seconds, --screenshot, --dump) up to a day of game
// time, points within a million pixels of the screen's corner, tilt within
// a hundred g. Past these a value is bad input, not a very long run.
inline constexpr double kMaxGameSeconds = 86400;
inline constexpr double kMaxScriptCoordinate = 1e6;
inline constexpr double kMaxTilt = 100;
// A script is text a person writes; a bigger "script" is a wrong file.
inline constexpr std::size_t kMaxScriptBytes = 64u << 20;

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

// The events of a script, or nothing when a line is bad: `why` then says
// "line N: ..." for the first bad line.
std::optional<std::vector<ScriptEvent>> parseScript(const std::string& text, std::string* why = nullptr);
// Reads and parses a script file. A file that cannot be read (missing, a
// directory, no permission, too large) is a failure, never an empty script.
std::optional<std::vector<ScriptEvent>> readScriptFile(const std::filesystem::path& file,
                                                       std::string* why = nullptr);
// Key names a script may press: Escape, F11, Left, Right, Up, Down.
const std::vector<std::string>& scriptKeyNames();

}  // namespace wumbly
