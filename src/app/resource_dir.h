#pragma once
// Where the program finds its baked clips: beside itself in the build tree,
// or, installed, in the data folder its prefix has beside the binary folder,
// so a relocated prefix works as well as the one it was built for.
#include <filesystem>

namespace wumbly {

std::filesystem::path resourceDirFor(const std::filesystem::path& exeDir);

}  // namespace wumbly
