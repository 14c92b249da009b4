#include "platform/sdl/sdl_device.h"

#include <SDL.h>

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
  char* pref = SDL_GetPrefPath("Tobbin", "Wumbly");
  if (!pref) {
    if (why) *why = SDL_GetError();
    return {};
  }
  std::filesystem::path p(pref);
  SDL_free(pref);
  return p;
}

SystemLanguage preferredLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  SystemLanguage lang = SystemLanguage::English;
  if (!locales) return lang;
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
    break;
  }
  SDL_free(locales);
  return lang;
}

}  // namespace wumbly
