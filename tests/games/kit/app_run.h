#pragma once
// Runs the real program headless, as a tester outside the code would, and
// reads back what it wrote: dumps as JSON, traces as JSON lines.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace wumbly::testing {

// `wumbly --headless --data-dir DIR ARGS`; the exit code, or -1 if it did not exit.
// Its stderr lands in DIR/stderr.txt.
inline int runApp(const std::filesystem::path& dir, const std::string& args) {
  const std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + WUMBLY_BINARY +
                          "' --headless --data-dir '" + dir.string() + "' " + args + " >/dev/null 2>'" +
                          (dir / "stderr.txt").string() + "'";
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline nlohmann::json readJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

inline std::vector<nlohmann::json> readJsonLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<nlohmann::json> out;
  for (std::string l; std::getline(in, l);)
    if (!l.empty()) out.push_back(nlohmann::json::parse(l));
  return out;
}

}  // namespace wumbly::testing
