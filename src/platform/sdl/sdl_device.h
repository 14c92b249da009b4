#pragma once
// The desktop device: the system's language, its browser and clipboard, and
// a data directory of our own. Everything is also recorded and traced, as on
// the recording device it builds on.
#include <filesystem>
#include <string>

#include "platform/runner/recording_device.h"

namespace wumbly {

class SdlDevice : public RecordingDevice {
 public:
  SdlDevice(std::filesystem::path dataDir, const Trace* trace);
  // Hands the address to the system's opener (SDL_OpenURL), never a shell.
  void openUrl(const std::string& address) override;
  void setClipboardText(const std::string& text) override;
  // The user's pictures folder (as xdg-user-dir names it) with "Wumbly" inside.
  std::filesystem::path picturesDirectory() const override;
};

// The user's data directory for the app (created): on a desktop
// $XDG_DATA_HOME/Tobbin/Wumbly, else ~/.local/share/Tobbin/Wumbly (an empty
// XDG_DATA_HOME or HOME counts as unset); "" with the reason in `why` when
// there is none (no home folder, or it cannot be written).
std::filesystem::path defaultDataDirectory(std::string* why = nullptr);
// The first of the user's preferred languages that we know.
SystemLanguage preferredLanguage();

}  // namespace wumbly
