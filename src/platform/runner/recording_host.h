#pragma once
// Hosts for everywhere but Android. RecordingHost remembers every call and
// announces it on the trace; tests read the calls back. DesktopHost is what the
// desktop app runs with: the same record, plus desktop stand-ins for what the
// Android host would do.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/services/host.h"

namespace wumbly {

class Device;
class Trace;

struct HostCall {
  std::string method;
  std::vector<std::string> args;
  friend bool operator==(const HostCall&, const HostCall&) = default;
};

class RecordingHost : public Host {
 public:
  // Runs in place of the host's own method; gets the call's arguments.
  using Handler = std::function<void(const std::vector<std::string>& args)>;

  explicit RecordingHost(const Trace* trace = nullptr) : trace_(trace) {}

  // Recorded and answered by a handler if one is set; true unless the method is in `failing`.
  bool callActivity(const std::string& method, const std::vector<std::string>& args) override;
  std::string staticField(const std::string& field) override;
  // Recorded as method "shareText" with arguments {title, text, subject}.
  void shareText(const std::string& title, const std::string& text, const std::string& subject) override;
  std::vector<HostMessage> takeMessages(const std::string& object) override;
  DroppedMessages dropMessages(const std::function<bool(const std::string&)>& receives) override;

  // What the host sends the app: queued for the next takeMessages of its object.
  void post(HostMessage message) { messages_.push(std::move(message)); }

  // Lets a test or the desktop app answer an activity method, after it has
  // been recorded (a simulated rewarded video replies through here). Replaces
  // an earlier handler for the same method; an empty one removes it.
  void onCall(const std::string& method, Handler handler);

  // Every activity call and share, oldest first.
  std::vector<HostCall> calls;
  // What staticField answers ("platformName" -> "MI"); a missing field reads "".
  std::map<std::string, std::string> staticFields;
  // Names of the static fields read, oldest first.
  std::vector<std::string> fieldReads;
  // Methods whose calls fail, as with no activity or an error inside the host.
  std::vector<std::string> failing;

 protected:
  void record(const std::string& method, const std::vector<std::string>& args);

 private:
  const Trace* trace_;
  std::map<std::string, Handler> handlers_;
  HostMessageQueue messages_;
};

// The desktop has no share dialog; the nearest thing a parent can use is the
// web address on the clipboard. Host methods with a desktop meaning (the
// simulated rewarded video) are answered through onCall.
class DesktopHost : public RecordingHost {
 public:
  explicit DesktopHost(Device& device, const Trace* trace = nullptr)
      : RecordingHost(trace), device_(device) {}

  void shareText(const std::string& title, const std::string& text, const std::string& subject) override;

 private:
  Device& device_;
};

}  // namespace wumbly
