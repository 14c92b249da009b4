#pragma once
// The user's well-known folders on a Linux desktop, as `xdg-user-dir` finds
// them: ~/.config/user-dirs.dirs (or $XDG_CONFIG_HOME/user-dirs.dirs) names
// them as XDG_<NAME>_DIR="$HOME/..." or an absolute path.
#include <filesystem>
#include <string>

namespace wumbly {

// The folder `name` ("PICTURES") from the text of a user-dirs.dirs file, or
// empty when the file does not name it in a form it may take.
std::filesystem::path parseUserDir(const std::string& userDirsText, const std::string& name,
                                   const std::filesystem::path& home);
// The user's pictures folder: the one user-dirs.dirs names, else ~/Pictures.
std::filesystem::path userPicturesDirectory();

}  // namespace wumbly
