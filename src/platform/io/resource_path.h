#pragma once

#include <sstream>
#include <string>

namespace wumbly {

// Whether `p` names a place inside the resource folder: relative, with no
// empty, "." or ".." part and no backslash. Paths in game code and in the
// build's lists pass through it, so none can climb out of the folder.
inline bool insideResourceDir(const std::string& p) {
  if (p.empty() || p.front() == '/' || p.find('\\') != std::string::npos) return false;
  std::stringstream ss(p);
  std::string part;
  while (std::getline(ss, part, '/'))
    if (part.empty() || part == "." || part == "..") return false;
  return true;
}

}  // namespace wumbly
