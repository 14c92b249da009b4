// wumbly: the desktop app. See the README's "Command line" section.
#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/desktop_app.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
  // Past a file-size limit (ulimit -f) a write should fail with EFBIG and
  // its reason, as a full disk does, not kill the app in the middle of a save.
  std::signal(SIGXFSZ, SIG_IGN);
#if defined(__GLIBC__)
  // Pictures and their bakes are megabytes each and come and go with the
  // scenes. glibc raises its threshold for mapping a block of its own after
  // the first big one is freed, and from then on serves them from the heap,
  // which it seldom gives back: a child who visited every game kept the peak
  // of all of them. A fixed threshold keeps every big block mapped, and
  // freeing one returns its memory at once.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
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
