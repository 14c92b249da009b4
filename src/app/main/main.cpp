// wumbly: the desktop app. See the README's "Command line" section.
#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/desktop_app.h"

int main(int argc, char** argv) {
  // Past a file-size limit (ulimit -f) a write should fail with EFBIG and
  // its reason, as a full disk does, not kill the app in the middle of a save.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string why;
  const std::optional<wumbly::Options> options = wumbly::parseCommandLine(args, &why);
  if (!options) {
    std::cerr << "wumbly: " << why << "\n" << wumbly::usageText();
    return 2;
  }
  if (options->help) {
    std::cout << wumbly::usageText();
    return 0;
  }
  // Resources live beside the program, wherever it is started from.
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) exe = std::filesystem::absolute(argv[0], ec);
  return wumbly::runDesktopApp(*options, exe.parent_path());
}
