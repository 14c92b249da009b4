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

// The user's home folder: $HOME, else the one the password database names;
// empty when neither does. An empty $HOME counts as unset.
std::filesystem::path homeDirectory();
// An XDG base directory ("XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"):
// the variable's value when it is an absolute path, else `underHome` in the
// home folder (".local/share"). An empty or relative value counts as unset,
// as the XDG rules say: taken as it is, an empty one would put the folder at
// the root of the file system. Empty when there is no home folder either.
std::filesystem::path xdgBaseDirectory(const char* variable, const char* underHome);

}  // namespace wumbly
