/*
 * Turns the text of an input script into a list of timed events, or into one reason that names the
 * bad line. readScriptFile loads the whole file into memory, up to a byte limit, and hands it to
 * parseScript. That splits each line into words, checks the time, picks the event by the second
 * word and validates the arguments it needs. The first bad line ends the parse, so a caller gets
 * the complete list or nothing, never a part of it.
 */
#include "app/automation_script.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>

#include "app/json_text.h"
#include "platform/core/failure.h"

namespace wumbly {

namespace {

// The whole string has to be the number: "1.5x" stops from_chars before the end and is refused.
// "inf" and "nan" do parse, so isfinite turns them away, and "1e999" fails as out of range.
bool toNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  const char* b = s.data();
  if (*b == '+') ++b;  // from_chars refuses a leading plus
  auto [p, ec] = std::from_chars(b, s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

bool toSeconds(const std::string& s, double& out) {
  return toNumber(s, out) && out >= 0 && out <= kMaxGameSeconds;
}

// Unlike toNumber this takes no leading plus, and a value too big for an int is refused by
// from_chars rather than wrapped.
bool toFinger(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && p == s.data() + s.size() && out >= 0;
}

struct Shape {
  const char* name;
  ScriptEvent::Kind kind;
  const char* usage;
};

}  // namespace

// The list lives as long as the program, so the reference stays valid. The error message of the
// "key" event spells the same names by hand; change both together.
const std::vector<std::string>& scriptKeyNames() {
  static const std::vector<std::string> names{"Escape", "F11", "Left", "Right", "Up", "Down"};
  return names;
}

std::optional<std::vector<ScriptEvent>> parseScript(const std::string& text, std::string* why) {
  std::vector<ScriptEvent> out;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  // Holds lineNo by reference, so this one lambda names whichever line is being read when it is
  // called.
  auto fail = [&](const std::string& reason) {
    return refuse(why, "line " + std::to_string(lineNo) + ": " + printable(reason));
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    // Cut before the split, so "1 tap 5 6 # menu" has just two arguments. A '#' inside an object
    // path ends the path as well.
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;

    ScriptEvent e;
    e.line = lineNo;
    if (!toSeconds(w[0], e.time))
      return fail("the time \"" + w[0] + "\" is not a number of seconds 0.." +
                  std::to_string(int(kMaxGameSeconds)));
    if (w.size() < 2) return fail("an event is missing after the time");
    const std::string& kind = w[1];
    // Cannot wrap below zero, as two words are certain here. "3 tap 10 20" gives argc 2, with the
    // arguments at w[2] and w[3].
    const std::size_t argc = w.size() - 2;
    // Bounded before the conversion: a double past float's range has no float.
    auto number = [&](std::size_t i, float& dst, double limit) {
      double d = 0;
      if (!toNumber(w[i], d) || std::fabs(d) > limit) return false;
      dst = float(d);
      return true;
    };
    // Neither this nor number() checks that the words exist: test argc first in the same
    // condition, so that short-circuiting keeps the index in range.
    auto point = [&](std::size_t i) {
      return number(i, e.point.x, kMaxScriptCoordinate) && number(i + 1, e.point.y, kMaxScriptCoordinate);
    };
    const std::string pointRange = " with X and Y within +-" + std::to_string(int(kMaxScriptCoordinate));

    // Object names may hold spaces ("Main Camera"): a path runs from its '@'
    // to the end of the line, or for a hold to the last word (the seconds).
    // Words end at the same white space as above, a CR of a CRLF file too.
    auto pathFrom = [&](std::size_t wordsAfter) {
      static const char* const kSpace = " \t\r\n\v\f";
      // The first '@' of the line is the path's own, because the time and the kind before it have
      // already matched words without one.
      std::string rest = raw.substr(raw.find('@') + 1);
      rest.erase(rest.find_last_not_of(kSpace) + 1);
      for (std::size_t i = 0; i < wordsAfter; ++i) {
        // For "1 hold @Main Camera 2.5" the rest is "Main Camera 2.5"; the first erase drops
        // "2.5", the second the space left behind it.
        rest.erase(rest.find_last_of(kSpace) + 1);
        rest.erase(rest.find_last_not_of(kSpace) + 1);
      }
      return rest;
    };
    if (kind == "tap") {
      // A lone "@" names no object, so it falls through to the coordinate form and is refused
      // there.
      if (argc >= 1 && w[2].size() > 1 && w[2][0] == '@') {
        e.kind = ScriptEvent::Kind::TapPath;
        e.path = pathFrom(0);
      } else {
        e.kind = ScriptEvent::Kind::Tap;
        if (argc != 2 || !point(2))
          return fail("expected \"T tap X Y\"" + pointRange + " or \"T tap @PATH\"");
      }
    } else if (kind == "down" || kind == "move" || kind == "up") {
      e.kind = kind == "down"   ? ScriptEvent::Kind::Down
               : kind == "move" ? ScriptEvent::Kind::Move
                                : ScriptEvent::Kind::Up;
      if (argc != 3 || !toFinger(w[2], e.finger) || !point(3))
        return fail("expected \"T " + kind + " F X Y\" with F a finger number >= 0 and X and Y within +-" +
                    std::to_string(int(kMaxScriptCoordinate)));
    } else if (kind == "cancel") {
      e.kind = ScriptEvent::Kind::Cancel;
      if (argc != 1 || !toFinger(w[2], e.finger))
        return fail("expected \"T cancel F\" with F a finger number >= 0");
    } else if (kind == "hold") {
      e.kind = ScriptEvent::Kind::HoldPath;
      // At least two arguments are needed so that the last word, read as the seconds, is not the
      // path itself.
      if (argc < 2 || w[2].size() < 2 || w[2][0] != '@' || !toSeconds(w.back(), e.seconds))
        return fail("expected \"T hold @PATH SECONDS\" with SECONDS 0.." +
                    std::to_string(int(kMaxGameSeconds)));
      e.path = pathFrom(1);
    } else if (kind == "tilt") {
      e.kind = ScriptEvent::Kind::Tilt;
      if (argc != 3 || !number(2, e.tilt.x, kMaxTilt) || !number(3, e.tilt.y, kMaxTilt) ||
          !number(4, e.tilt.z, kMaxTilt))
        return fail("expected \"T tilt X Y Z\" in g, each within +-" + std::to_string(int(kMaxTilt)));
    } else if (kind == "key") {
      e.kind = ScriptEvent::Kind::Key;
      const auto& names = scriptKeyNames();
      if (argc != 1 || std::find(names.begin(), names.end(), w[2]) == names.end())
        return fail("expected \"T key NAME\" with NAME one of Escape, F11, Left, Right, Up, Down");
      e.key = w[2];
    } else {
      return fail("unknown event \"" + kind + "\" (tap, down, move, up, cancel, hold, tilt, key)");
    }
    out.push_back(std::move(e));
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
  return out;
}

std::optional<std::vector<ScriptEvent>> readScriptFile(const std::filesystem::path& file, std::string* why) {
  // Built by appending: GCC 12 at -O3 sees a false overlap in "\"" + string.
  std::string name = "\"";
  name += file.string();
  name += '"';
  auto fail = [&](const std::string& reason) {
    return refuse(why, printable("cannot read the script " + name + ": " + reason));
  };
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  std::string text;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A signal interrupted the read before any data came; nothing is lost by asking again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Saved first, since close() may overwrite errno. A directory can get this far on Linux: it
      // opens read-only, and the read then fails.
      const int err = errno;
      ::close(fd);
      return fail(std::strerror(err));
    }
    // End of file. An empty file is read without error and parses to an empty list of events.
    if (n == 0) break;
    text.append(buffer, std::size_t(n));
    // Checked after each chunk instead of asking for the size beforehand, so an endless source
    // such as a device stops too, at most one buffer past the limit.
    if (text.size() > kMaxScriptBytes) {
      ::close(fd);
      return fail("larger than " + std::to_string(kMaxScriptBytes >> 20) + " MB");
    }
  }
  ::close(fd);
  std::string bad;
  std::optional<std::vector<ScriptEvent>> events = parseScript(text, &bad);
  // The parser's reason already went through printable(), so only the prefix with the file name is
  // escaped here.
  if (!events) return refuse(why, printable("script " + name + ": ") + bad);
  return events;
}

}  // namespace wumbly
