#pragma once
// The app's command line. The automation flags are a public interface (see
// the README); parsing checks everything before the app starts, so a typo is
// a message and exit code 2 rather than a run that quietly does the wrong thing.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wumbly {

// A file to write at a game time: --screenshot T:FILE.png, --dump T:FILE.json.
struct TimedFile {
  double time = 0;
  std::filesystem::path file;
};

// Canvas sides in pixels. The largest real screens are 8K; a bigger canvas
// only costs gigabytes and seconds a frame.
inline constexpr int kMinSide = 16, kMaxSide = 8192;

struct Options {
  bool headless = false;
  bool help = false;
  std::optional<int> width, height;  // --size WxH
  std::optional<std::uint64_t> seed;
  std::string scene;  // empty: the first registered scene
  std::optional<std::filesystem::path> dataDir;
  std::string platform;  // empty: the host reports no store platform
  std::optional<double> seconds;
  std::optional<std::filesystem::path> script;
  std::vector<TimedFile> screenshots;
  std::vector<TimedFile> dumps;
  std::optional<std::filesystem::path> trace;
  std::optional<std::filesystem::path> contactSheet;
};

// `args` without the program name. Flags take their value as the next
// argument or after "=" ("--seed 4", "--seed=4"). Nothing when an argument
// is bad, and `why` says which and how.
std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string* why = nullptr);

// The usage text printed by --help and after an error.
std::string usageText();

}  // namespace wumbly
