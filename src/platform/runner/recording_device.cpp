/*
 * Each request is announced on the trace if there is one; all but fileWritten also update the
 * device's own record first, so those stay readable without a trace.
 */
#include "platform/runner/recording_device.h"

#include "platform/core/trace.h"

namespace wumbly {

// The trace is only borrowed and must outlive the device.
RecordingDevice::RecordingDevice(std::filesystem::path dataDir, const Trace* trace, SystemLanguage language)
    : dataDir_(std::move(dataDir)), trace_(trace), language_(language) {}

void RecordingDevice::openUrl(const std::string& address) {
  urls_.push_back(address);
  if (trace_) trace_->emit({"url", {{"address", address}}});
}

void RecordingDevice::setClipboardText(const std::string& text) {
  clipboard_ = text;
  if (trace_) trace_->emit({"clipboard", {{"text", text}}});
}

void RecordingDevice::quit() {
  quitRequested_ = true;
  if (trace_) trace_->emit({"quit", {}});
}

void RecordingDevice::fileWritten(const std::filesystem::path& path) {
  if (trace_) trace_->emit({"file", {{"path", path.string()}}});
}

}  // namespace wumbly
