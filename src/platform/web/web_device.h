#pragma once
// The device in a browser: the desktop's (language from the browser's
// preferred languages), with links in a new tab (a store link as the
// store's web page), every file kept written through to the browser's
// storage, and the pictures the child saves handed to the device (its share
// sheet where the browser offers one for files, otherwise a download)
// rather than kept in the page.
#include <filesystem>
#include <map>
#include <memory>

#include "platform/sdl/sdl_device.h"

namespace wumbly {

class WebDevice : public SdlDevice {
 public:
  WebDevice(std::filesystem::path dataDir, const Trace* trace);
  ~WebDevice() override;
  // The page's own memory: a saved picture leaves it by the hand-over.
  std::filesystem::path picturesDirectory() const override { return "/pictures"; }
  std::shared_ptr<const HandOver> handOverPicture(const std::filesystem::path& file) override;
  // A web address in a new tab; a store link as the store's web page.
  void openUrl(const std::string& address) override;
  // A file kept (a painting, the settings) reaches the browser's storage now,
  // not when something else happens to be saved.
  void fileWritten(const std::filesystem::path& path) override;

  // The page's answer for hand-over `id` (from its share sheet or download).
  static void handOverDone(int id, bool went, const std::string& why);

 private:
  std::map<int, std::shared_ptr<HandOver>> pending_;
  int next_ = 1;
};

}  // namespace wumbly
