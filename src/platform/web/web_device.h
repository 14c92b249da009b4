#pragma once
// The device in a browser: the desktop's (language from the browser's
// preferred languages, links through SDL into a new tab), with the data
// directory kept in the browser's storage and the pictures the child saves
// handed to the device rather than kept in the page.
#include <filesystem>

#include "platform/sdl/sdl_device.h"

namespace wumbly {

class WebDevice : public SdlDevice {
 public:
  WebDevice(std::filesystem::path dataDir, const Trace* trace) : SdlDevice(std::move(dataDir), trace) {}
  // The page's own memory: a saved picture leaves it by the hand-over.
  std::filesystem::path picturesDirectory() const override { return "/pictures"; }
};

}  // namespace wumbly
