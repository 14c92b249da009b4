#pragma once
// A device that records what the app asked of it: addresses, clipboard text
// and quitting are kept and announced on the trace, and nothing leaves the
// process. Headless runs and tests use it as it is; the desktop's and the
// browser's devices build on it and do the real thing as well.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/device.h"

namespace wumbly {

class Trace;

class RecordingDevice : public Device {
 public:
  RecordingDevice(std::filesystem::path dataDir, const Trace* trace,
                  SystemLanguage language = SystemLanguage::English);

  SystemLanguage systemLanguage() const override { return language_; }
  void openUrl(const std::string& address) override;
  void setClipboardText(const std::string& text) override;
  void quit() override;
  bool quitRequested() const override { return quitRequested_; }
  bool isDevelopmentEnvironment() const override { return development_; }
  std::filesystem::path dataDirectory() const override { return dataDir_; }
  void fileWritten(const std::filesystem::path& path) override;
  // "gallery" under the data directory unless a test says otherwise, so a
  // headless run never writes into the user's own pictures.
  std::filesystem::path picturesDirectory() const override {
    return pictures_.empty() ? dataDir_ / "gallery" : pictures_;
  }
  void setPicturesDirectory(std::filesystem::path dir) { pictures_ = std::move(dir); }

  void setSystemLanguage(SystemLanguage language) { language_ = language; }
  // Headless runs count as a developer's desktop unless a test says otherwise.
  void setDevelopmentEnvironment(bool on) { development_ = on; }

  // Every address opened, oldest first.
  const std::vector<std::string>& openedUrls() const { return urls_; }
  // The clipboard's current text ("" until something is copied).
  const std::string& clipboardText() const { return clipboard_; }

 private:
  std::filesystem::path dataDir_;
  std::filesystem::path pictures_;
  const Trace* trace_;
  SystemLanguage language_;
  bool development_ = true;
  bool quitRequested_ = false;
  std::vector<std::string> urls_;
  std::string clipboard_;
};

}  // namespace wumbly
