#pragma once
// The desktop program: checks everything the command line names, builds the
// engine with the desktop services, runs the frame loop in a window or
// headless, and writes the screenshots, dumps and trace asked for.
#include <filesystem>

#include "app/command_line.h"

namespace wumbly {

// Exit codes: 0 done, 1 something failed while running (a file that could
// not be written, no window), 2 bad input (a flag, a script line, a scene name
// or an object path) reported before it could do any harm.
int runDesktopApp(const Options& options, const std::filesystem::path& executableDir);

}  // namespace wumbly
