#include "app/resource_dir.h"

#ifndef WUMBLY_RESOURCES_FROM_BINDIR
#define WUMBLY_RESOURCES_FROM_BINDIR "../share/wumbly/resources"
#endif

namespace wumbly {

std::filesystem::path resourceDirFor(const std::filesystem::path& exeDir) {
  std::error_code ec;
  const std::filesystem::path beside = exeDir / "resources";
  if (std::filesystem::is_directory(beside, ec)) return beside;
  const std::filesystem::path installed = (exeDir / WUMBLY_RESOURCES_FROM_BINDIR).lexically_normal();
  if (std::filesystem::is_directory(installed, ec)) return installed;
  // Neither: the clips stay silent, and the registry names each one it misses.
  return beside;
}

}  // namespace wumbly
