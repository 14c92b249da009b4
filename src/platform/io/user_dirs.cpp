#include "platform/io/user_dirs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "platform/io/outside_file.h"

namespace wumbly {

namespace fs = std::filesystem;

fs::path parseUserDir(const std::string& text, const std::string& name, const fs::path& home) {
  const std::string key = "XDG_" + name + "_DIR=";
  fs::path found;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#' || line.compare(start, key.size(), key) != 0)
      continue;
    std::string value = line.substr(start + key.size());
    // The value is quoted, with backslash escapes; anything else is not ours to guess at.
    if (value.size() < 2 || value.front() != '"') continue;
    std::string unquoted;
    bool closed = false;
    for (std::size_t i = 1; i < value.size(); ++i) {
      if (value[i] == '\\' && i + 1 < value.size()) {
        unquoted += value[++i];
      } else if (value[i] == '"') {
        closed = true;
        break;
      } else {
        unquoted += value[i];
      }
    }
    if (!closed) continue;
    // Either relative to the home folder or absolute, as the format allows.
    if (unquoted == "$HOME")
      found = home;
    else if (unquoted.rfind("$HOME/", 0) == 0)
      found = home / unquoted.substr(6);
    else if (!unquoted.empty() && unquoted.front() == '/')
      found = unquoted;
    // The last line naming the folder wins, as in the shell the file is written for.
  }
  return found;
}

fs::path homeDirectory() {
  if (const char* h = std::getenv("HOME"); h && *h) return h;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
  return {};
}

fs::path xdgBaseDirectory(const char* variable, const char* underHome) {
  if (const char* v = std::getenv(variable); v && *v == '/') return v;
  const fs::path home = homeDirectory();
  return home.empty() ? home : home / underHome;
}

fs::path userPicturesDirectory() {
  const fs::path home = homeDirectory();
  const fs::path config = xdgBaseDirectory("XDG_CONFIG_HOME", ".config");
  // Written by the desktop, but anything may stand in its place; a real one
  // is a few hundred bytes.
  constexpr std::size_t kMaxBytes = 64 * 1024;
  const OutsideFile f = readOutsideFile(config / "user-dirs.dirs", kMaxBytes);
  if (f.state == OutsideFile::State::Read) {
    fs::path dir = parseUserDir(f.bytes, "PICTURES", home);
    if (!dir.empty()) return dir;
  }
  return home / "Pictures";
}

}  // namespace wumbly
