/*
 * Stands in for a real device by keeping what was asked of it in memory and, when a trace was
 * given, emitting an event for each request.
 */
#include "platform/headless/headless_device.h"

#include "platform/core/trace.h"

namespace wumbly {

HeadlessDevice::HeadlessDevice(std::filesystem::path dataDir, const Trace* trace, SystemLanguage language)
    : dataDir_(std::move(dataDir)), trace_(trace), language_(language) {}

void HeadlessDevice::openUrl(const std::string& address) {
  urls_.push_back(address);
  if (trace_) trace_->emit({"url", {{"address", address}}});
}

void HeadlessDevice::setClipboardText(const std::string& text) {
  clipboard_ = text;
  if (trace_) trace_->emit({"clipboard", {{"text", text}}});
}

void HeadlessDevice::quit() {
  // Only the flag is set; whoever drives the frames has to read quitRequested() and stop.
  quitRequested_ = true;
  if (trace_) trace_->emit({"quit", {}});
}

void HeadlessDevice::fileWritten(const std::filesystem::path& path) {
  if (trace_) trace_->emit({"file", {{"path", path.string()}}});
}

}  // namespace wumbly
