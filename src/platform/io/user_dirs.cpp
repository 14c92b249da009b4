#include "platform/io/user_dirs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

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

fs::path userPicturesDirectory() {
  fs::path home;
  if (const char* h = std::getenv("HOME"); h && *h) {
    home = h;
  } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
    home = pw->pw_dir;
  }
  fs::path config;
  if (const char* c = std::getenv("XDG_CONFIG_HOME"); c && *c == '/')
    config = c;
  else
    config = home / ".config";
  std::ifstream in(config / "user-dirs.dirs");
  if (in) {
    std::stringstream text;
    text << in.rdbuf();
    fs::path dir = parseUserDir(text.str(), "PICTURES", home);
    if (!dir.empty()) return dir;
  }
  return home / "Pictures";
}

}  // namespace wumbly
