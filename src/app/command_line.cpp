/*
 * Turns the program's arguments into an Options value, or into one message about the first bad
 * argument. A single pass splits "--flag=value", settles the flags that stand alone, fetches the
 * value of the others and then checks and stores it by flag. Only the text is judged: no file is
 * opened, and whether a scene exists is left to the caller. Optional fields stay empty when their
 * flag is absent, which lets the caller choose its own default.
 */
#include "app/command_line.h"

#include <charconv>
#include <cmath>

#include "app/automation_script.h"
#include "app/json_text.h"
#include "platform/core/failure.h"

namespace wumbly {

namespace {

// Takes the whole string or nothing: "12x", "+5" and a number too large for long long are refused.
// "-5" parses, so callers check the range themselves.
bool parseInt(const std::string& s, long long& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// A game time from 0 up to the longest run there is: a time past it would
// never come (and past 2^53 steps the clock stops moving at all).
bool parseSeconds(const std::string& s, double& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The two comparisons also keep out what from_chars accepts as "nan" and "inf": NaN fails both,
  // infinity the upper one.
  return ec == std::errc() && p == s.data() + s.size() && out >= 0 && out <= kMaxGameSeconds;
}

// The cast to int keeps the message at "0..86400"; to_string of the double would add six decimals.
const std::string kSecondsRange = "0.." + std::to_string(int(kMaxGameSeconds));

// "T:FILE"; the file part may itself hold colons.
std::optional<TimedFile> parseTimedFile(const std::string& s, const char* ext, std::string* why) {
  TimedFile out;
  // Split at the first colon: "2.5:a:b.png" is time 2.5 and file "a:b.png".
  const auto colon = s.find(':');
  if (colon == std::string::npos || !parseSeconds(s.substr(0, colon), out.time))
    return refuse(why, "expected T:FILE with T in seconds " + kSecondsRange + ", got \"" + s + "\"");
  out.file = s.substr(colon + 1);
  // The extension is compared with its case, so "A.PNG" is refused. A file called just ".png" has
  // no extension by the filesystem library's rules and is refused too.
  if (out.file.empty() || out.file.extension() != ext)
    return refuse(why, std::string("the file must end in ") + ext + ", got \"" + out.file.string() + "\"");
  return out;
}

}  // namespace

// Written by hand, apart from the parser: a new flag needs a line here as well as its handling in
// parseCommandLine.
std::string usageText() {
  return "usage: wumbly [flags]\n"
         "  --headless               no window and no audio device; draw off-screen\n"
         "  --size WxH               canvas size in pixels (window: its first size)\n"
         "  --seed N                 seed of the shared random generator\n"
         "  --scene NAME             start in this scene\n"
         "  --data-dir DIR           settings and saved files go here\n"
         "  --platform MI|VIVO|OPPO  store platform the host reports\n"
         "  --seconds S              run S seconds of game time (1/60 s steps), then exit\n"
         "  --script FILE            timed input, one event a line\n"
         "  --screenshot T:FILE.png  write what is drawn at game time T (repeatable)\n"
         "  --dump T:FILE.json       write the scene's objects at game time T (repeatable)\n"
         "  --trace FILE             write every event as JSON lines\n"
         "  --contact-sheet FILE.png draw every picture with its name, then exit\n"
         "  --help                   this text\n";
}

std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string* why) {
  Options o;
  // Values come from outside: a control byte in one must not reach the terminal raw.
  auto fail = [&](const std::string& reason) { return refuse(why, printable(reason)); };
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string flag = args[i], value;
    bool inlineValue = false;
    // Only the first '=' splits, so "--scene=a=b" has the value "a=b". "-h=1" is not split and
    // ends up as an unknown flag.
    if (flag.rfind("--", 0) == 0) {
      if (auto eq = flag.find('='); eq != std::string::npos) {
        value = flag.substr(eq + 1);
        flag = flag.substr(0, eq);
        inlineValue = true;
      }
    }
    if (flag == "--headless" || flag == "--help" || flag == "-h") {
      if (inlineValue) return fail(flag + " takes no value");
      (flag == "--headless" ? o.headless : o.help) = true;
      // Parsing goes on after --help, so a bad argument later in the list still makes the whole
      // call fail.
      continue;
    }
    // A flag missing from this list is refused before its branch below is reached, and one listed
    // without a branch would be accepted and ignored. Keep the two in step.
    static const char* const withValue[] = {"--size",     "--seed",    "--scene",        "--data-dir",
                                            "--platform", "--seconds", "--script",       "--screenshot",
                                            "--dump",     "--trace",   "--contact-sheet"};
    bool known = false;
    for (const char* f : withValue) known = known || flag == f;
    if (!known) return fail("unknown flag \"" + args[i] + "\"");
    // Asks whether there was a '=', not whether the value is empty: "--seed=" must fail its own
    // check rather than swallow the next argument.
    if (!inlineValue) {
      if (i + 1 >= args.size()) return fail(flag + " needs a value");
      // The next argument is the value whatever it begins with, so "--seconds -1" gets the message
      // about the range. Advancing i keeps the loop from reading it again as a flag.
      value = args[++i];
    }
    if (flag == "--size") {
      const auto x = value.find('x');
      long long w = 0, h = 0;
      // "1280x720x2" splits at the first 'x', and "720x2" then fails as a number. The sides are
      // compared as long long, so the casts to int below cannot cut anything off.
      if (x == std::string::npos || !parseInt(value.substr(0, x), w) || !parseInt(value.substr(x + 1), h) ||
          w < kMinSide || h < kMinSide || w > kMaxSide || h > kMaxSide)
        return fail("--size expects WxH, each " + std::to_string(kMinSide) + ".." + std::to_string(kMaxSide) +
                    ", got \"" + value + "\"");
      o.width = int(w);
      o.height = int(h);
    } else if (flag == "--seed") {
      long long s = 0;
      // Read as a signed number, so the largest seed is 2^63 - 1 although the field is unsigned.
      if (!parseInt(value, s) || s < 0)
        return fail("--seed expects a whole number >= 0, got \"" + value + "\"");
      o.seed = std::uint64_t(s);
    } else if (flag == "--scene") {
      if (value.empty()) return fail("--scene needs a scene name");
      o.scene = value;
    } else if (flag == "--data-dir") {
      if (value.empty()) return fail("--data-dir needs a directory");
      o.dataDir = value;
    } else if (flag == "--platform") {
      if (value != "MI" && value != "VIVO" && value != "OPPO")
        return fail("--platform expects MI, VIVO or OPPO, got \"" + value + "\"");
      o.platform = value;
    } else if (flag == "--seconds") {
      double s = 0;
      if (!parseSeconds(value, s))
        return fail("--seconds expects a number of seconds " + kSecondsRange + ", got \"" + value + "\"");
      o.seconds = s;
    } else if (flag == "--script") {
      if (value.empty()) return fail("--script needs a file");
      o.script = value;
    } else if (flag == "--screenshot" || flag == "--dump") {
      std::string bad;
      // These two flags add an entry each time they are given; a repeated flag of the other kinds
      // overwrites its earlier value.
      const std::optional<TimedFile> tf = parseTimedFile(value, flag == "--dump" ? ".json" : ".png", &bad);
      if (!tf) return fail(flag + ": " + bad);
      (flag == "--dump" ? o.dumps : o.screenshots).push_back(*tf);
    } else if (flag == "--trace") {
      if (value.empty()) return fail("--trace needs a file");
      o.trace = value;
    } else if (flag == "--contact-sheet") {
      if (std::filesystem::path(value).extension() != ".png")
        return fail("--contact-sheet expects a FILE.png, got \"" + value + "\"");
      o.contactSheet = value;
    }
  }
  // Reached only when every argument passed; with no arguments at all this is an Options with its
  // defaults.
  return o;
}

}  // namespace wumbly
