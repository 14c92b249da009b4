#pragma once
// Runs the real program, as a tester outside the code would, and reads back
// what it wrote: dumps as JSON, traces as JSON lines. The whole-program tests
// share one shape — dump the scene to see where things are, then run a script
// with the same seed and read the trace — and `ProgramRun` is that shape.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/scratch_dir.h"

namespace wumbly::testing {

// `wumbly ARGS` with the dummy video and audio drivers, run in the shell; the
// exit code, or -1 if it did not exit. Its stderr lands in `errFile`. `env`
// sets or unsets variables as env(1) takes them, the video driver among them.
inline int runProgram(const std::string& args, const std::filesystem::path& errFile,
                      const std::string& env = "SDL_VIDEODRIVER=dummy") {
  const std::string cmd = "env " + env + " SDL_AUDIODRIVER=dummy '" + std::string(WUMBLY_BINARY) + "' " +
                          args + " >/dev/null 2>'" + errFile.string() + "'";
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// `wumbly --headless --data-dir DIR ARGS`; its stderr lands in DIR/stderr.txt.
inline int runApp(const std::filesystem::path& dir, const std::string& args) {
  return runProgram("--headless --data-dir '" + dir.string() + "' " + args, dir / "stderr.txt");
}

inline std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline nlohmann::json readJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);  // a missing or broken file is a discarded value
}

inline std::vector<nlohmann::json> readJsonLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<nlohmann::json> out;
  for (std::string l; std::getline(in, l);)
    if (!l.empty()) out.push_back(nlohmann::json::parse(l));
  return out;
}

// What a run traced, with the questions the tests ask of it.
struct Trace {
  std::vector<nlohmann::json> events;

  // Events of one kind ("sound", "setting", "file", ...), oldest first.
  std::vector<nlohmann::json> of(const std::string& event) const {
    std::vector<nlohmann::json> out;
    for (const nlohmann::json& ev : events)
      if (ev.at("event") == event) out.push_back(ev);
    return out;
  }
  std::vector<std::string> scenes() const {
    std::vector<std::string> out;
    for (const nlohmann::json& ev : of("scene")) out.push_back(ev.at("name"));
    return out;
  }
  // When `clip` sounded, in game seconds.
  std::vector<double> heard(const std::string& clip) const {
    std::vector<double> out;
    for (const nlohmann::json& ev : of("sound"))
      if (ev.at("clip") == clip) out.push_back(ev.at("t"));
    return out;
  }
  int count(const std::string& clip) const { return int(heard(clip).size()); }
  // The last value stored under `key`; empty when the run stored none.
  std::optional<int> stored(const std::string& key) const {
    std::optional<int> v;
    for (const nlohmann::json& ev : of("setting"))
      if (ev.at("key") == key) v = ev.at("value").get<int>();
    return v;
  }
};

// Runs of the program in one scratch data directory, each with the flags the
// test's runs share (size, seed, scene), so a run repeats the one before it
// up to where its script differs.
class ProgramRun {
 public:
  explicit ProgramRun(std::string shared = "") : shared_(std::move(shared)) {}

  const std::filesystem::path& dir() const { return dir_.path(); }
  std::filesystem::path operator/(const std::string& name) const { return dir() / name; }

  // One run with the shared flags and `args`; the exit code.
  int run(const std::string& args) { return runApp(dir(), shared_ + " " + args); }
  std::string stderrText() const { return readText(dir() / "stderr.txt"); }

  // The scene as dumped at game time `t` of a run of that long; a discarded
  // value (and a test failure) when the run fails.
  nlohmann::json dumpAt(double t) {
    const std::string file = (dir() / "dump.json").string();
    std::ostringstream args;
    args << "--seconds " << t << " --dump " << t << ":'" << file << "'";
    if (run(args.str()) != 0) {
      ADD_FAILURE() << "the dump run failed: " << stderrText();
      return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    return readJson(file);
  }

  // `script` (the --script format) played for `seconds` of game time, with
  // `args` besides; the trace. A failed run is a test failure and an empty trace.
  Trace play(const std::string& script, double seconds, const std::string& args = "") {
    const auto scriptFile = dir() / "play.txt", traceFile = dir() / "trace.jsonl";
    std::ofstream(scriptFile) << script;
    std::filesystem::remove(traceFile);
    std::ostringstream all;
    all << "--seconds " << seconds << " --script '" << scriptFile.string() << "' --trace '"
        << traceFile.string() << "' " << args;
    const int code = run(all.str());
    if (code != 0) {
      ADD_FAILURE() << "the run ended with " << code << ": " << stderrText();
      return {};
    }
    return {readJsonLines(traceFile)};
  }

 private:
  ScratchDir dir_;
  std::string shared_;
};

}  // namespace wumbly::testing
