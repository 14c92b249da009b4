#include "app/data_directory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/core/failure.h"
#include "platform/sdl/sdl_device.h"

namespace wumbly {

namespace fs = std::filesystem;

std::optional<fs::path> privateDirectoryIn(const fs::path& parent, std::string* why) {
  const fs::path dir = parent / ("wumbly-" + std::to_string(::getuid()));
  auto cannot = [&](const std::string& reason) {
    return refuse(why, "cannot use \"" + dir.string() + "\": " + reason);
  };
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
    return cannot(std::generic_category().message(errno));
  // Whatever is there now decides, link or not: lstat does not follow it.
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0) return cannot(std::generic_category().message(errno));
  if (S_ISLNK(st.st_mode)) return cannot("it is a symbolic link");
  if (!S_ISDIR(st.st_mode)) return cannot("it is not a directory");
  if (st.st_uid != ::getuid()) return cannot("it belongs to another user");
  if (st.st_mode & 077) return cannot("other users can reach it");
  return dir;
}

std::optional<DataDirectory> chooseDataDirectory(const std::optional<fs::path>& given, std::string* why) {
  // Absolute, because the device resolves the relative paths the games build
  // from it against it: a relative one would land in a copy of itself inside itself.
  if (given) {
    std::error_code ec;
    const fs::path p = fs::absolute(*given, ec);
    return DataDirectory{ec ? *given : p, {}};
  }
  std::string sdlWhy;
  if (fs::path p = defaultDataDirectory(&sdlWhy); !p.empty()) return DataDirectory{p, {}};
  std::error_code ec;
  const fs::path tmp = fs::temp_directory_path(ec);
  std::string privateWhy = ec ? "no temporary directory: " + ec.message() : "";
  const std::optional<fs::path> own = ec ? std::nullopt : privateDirectoryIn(tmp, &privateWhy);
  if (!own)
    return refuse(why, "no data directory: the per-user one cannot be made (" + sdlWhy + "), and " +
                           privateWhy + "; give one with --data-dir");
  return DataDirectory{*own, "the per-user data directory cannot be made (" + sdlWhy +
                                 "); settings and pictures go to \"" + own->string() + "\" for now"};
}

}  // namespace wumbly
