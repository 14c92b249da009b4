#include "platform/sdl/sdl_device.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "platform/io/user_dirs.h"

namespace wumbly {

SdlDevice::SdlDevice(std::filesystem::path dataDir, const Trace* trace)
    : RecordingDevice(std::move(dataDir), trace, preferredLanguage()) {}

void SdlDevice::openUrl(const std::string& address) {
  RecordingDevice::openUrl(address);
  SDL_OpenURL(address.c_str());
}

void SdlDevice::setClipboardText(const std::string& text) {
  RecordingDevice::setClipboardText(text);
  SDL_SetClipboardText(text.c_str());
}

std::filesystem::path SdlDevice::picturesDirectory() const {
  return userPicturesDirectory() / "Wumbly";
}

std::filesystem::path defaultDataDirectory(std::string* why) {
#if !defined(__EMSCRIPTEN__) && !defined(__ANDROID__)
  // The folder SDL_GetPrefPath names on a Linux desktop, found by the XDG
  // rules: SDL takes an empty XDG_DATA_HOME (or HOME) as it stands, which
  // puts the folder at "/Tobbin/Wumbly/", the root of the file system.
  const std::filesystem::path base = xdgBaseDirectory("XDG_DATA_HOME", ".local/share");
  if (base.empty()) {
    if (why) *why = "neither XDG_DATA_HOME nor HOME names a folder";
    return {};
  }
  std::error_code ec;
  std::filesystem::create_directories(base, ec);
  std::filesystem::path dir = base;
  // Ours are for this user alone, as SDL makes them.
  for (const char* part : {"Tobbin", "Wumbly"}) {
    dir /= part;
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
      if (why) *why = "cannot create " + dir.string() + ": " + std::generic_category().message(errno);
      return {};
    }
  }
  if (!std::filesystem::is_directory(dir, ec)) {
    if (why) *why = dir.string() + " is not a directory";
    return {};
  }
  return dir;
#else
  char* pref = SDL_GetPrefPath("Tobbin", "Wumbly");
  if (!pref) {
    if (why) *why = SDL_GetError();
    return {};
  }
  std::filesystem::path p(pref);
  SDL_free(pref);
  return p;
#endif
}

SystemLanguage preferredLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  // Stays English when SDL gives no list or no entry matches.
  SystemLanguage lang = SystemLanguage::English;
  if (!locales) return lang;
  // The list ends at an entry whose language is null.
  for (SDL_Locale* l = locales; l->language; ++l) {
    const std::string code = l->language;
    if (code == "en")
      lang = SystemLanguage::English;
    else if (code == "es")
      lang = SystemLanguage::Spanish;
    else if (code == "pt")
      lang = SystemLanguage::Portuguese;
    else if (code == "zh")
      lang = SystemLanguage::Chinese;
    else
      continue;
    // Only a match gets here: fr, pt, en skips fr and stops at Portuguese.
    break;
  }
  SDL_free(locales);
  return lang;
}

}  // namespace wumbly
