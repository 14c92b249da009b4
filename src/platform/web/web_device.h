#pragma once
// The device in a browser: the desktop's (language from the browser's
// preferred languages, links through SDL into a new tab), with the data
// directory kept in the browser's storage and the pictures the child saves
// handed to the device (its share sheet where the browser offers one for
// files, otherwise a download) rather than kept in the page.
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

  // The page's answer for hand-over `id` (from its share sheet or download).
  static void handOverDone(int id, bool went, const std::string& why);

 private:
  std::map<int, std::shared_ptr<HandOver>> pending_;
  int next_ = 1;
};

}  // namespace wumbly
