/*
 * Activity calls and shares go through one recorder, which appends to a list and emits on the
 * trace if there is one; the outcome then comes from failing names, handlers and field values set
 * beforehand.
 */
#include "platform/runner/recording_host.h"

#include <algorithm>

#include "platform/core/trace.h"
#include "platform/services/device.h"

namespace wumbly {

void RecordingHost::record(const std::string& method, const std::vector<std::string>& args) {
  calls.push_back({method, args});
  if (trace_) trace_->emit({"host", {{"method", method}, {"args", args}}});
}

bool RecordingHost::callActivity(const std::string& method, const std::vector<std::string>& args) {
  record(method, args);
  // Checked after recording and before the handlers, so a failing method still shows in `calls`
  // but its handler does not run.
  if (std::find(failing.begin(), failing.end(), method) != failing.end()) return false;
  auto it = handlers_.find(method);
  if (it == handlers_.end()) return true;
  // A copy, so a handler may replace itself while it runs.
  Handler handler = it->second;
  handler(args);
  return true;
}

std::vector<HostMessage> RecordingHost::takeMessages(const std::string& object) {
  return messages_.take(object);
}

DroppedMessages RecordingHost::dropMessages(const std::function<bool(const std::string&)>& receives) {
  return messages_.drop(receives);
}

std::string RecordingHost::staticField(const std::string& field) {
  fieldReads.push_back(field);
  auto it = staticFields.find(field);
  // Using find rather than operator[] keeps a read of a missing field from adding an entry.
  return it == staticFields.end() ? std::string() : it->second;
}

void RecordingHost::shareText(const std::string& title, const std::string& text, const std::string& subject) {
  record("shareText", {title, text, subject});
}

void RecordingHost::onCall(const std::string& method, Handler handler) {
  // Calling an empty std::function throws, so none is stored.
  if (handler)
    handlers_[method] = std::move(handler);
  else
    handlers_.erase(method);
}

void DesktopHost::shareText(const std::string& title, const std::string& text, const std::string& subject) {
  // Title and subject go only into the record; the clipboard gets the text alone.
  RecordingHost::shareText(title, text, subject);
  device_.setClipboardText(text);
}

}  // namespace wumbly
