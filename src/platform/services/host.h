#pragma once
// The Android host activity as the app sees it. Failures never reach callers:
// a call only says whether it was delivered.
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace wumbly {

// A message the host sends to the app: `method` with one text argument,
// addressed to the scene object named `object` (a rewarded video's report
// "ReceiveRewardFromAndroid" to the advertising manager).
struct HostMessage {
  std::string object;
  std::string method;
  std::string argument;
  friend bool operator==(const HostMessage&, const HostMessage&) = default;
};

// A message is a reward's index or a button's name: a few bytes. One far
// larger is not the host's to send, and is refused as it comes.
inline constexpr std::size_t kMaxHostMessageBytes = 64 * 1024;

// What the engine drops at the end of a frame, with one log line.
struct DroppedMessages {
  // For objects that are not there, or that take no host messages: nobody
  // would ever take them, and they would pile up.
  std::vector<HostMessage> unreceived;
  // Refused on arrival since the last drop: over kMaxHostMessageBytes.
  std::size_t oversized = 0;
  bool empty() const { return unreceived.empty() && oversized == 0; }
};

// The waiting messages of a host that keeps them in one queue, oldest first.
class HostMessageQueue {
 public:
  // Queues `m`, or refuses it when it is over the cap.
  void push(HostMessage m) {
    if (m.object.size() + m.method.size() + m.argument.size() > kMaxHostMessageBytes)
      refuseOversized();
    else
      queue_.push_back(std::move(m));
  }
  // For a host that can tell a message is too large before it converts it.
  void refuseOversized() { ++oversized_; }
  // Takes out the messages for `object`.
  std::vector<HostMessage> take(const std::string& object) {
    std::vector<HostMessage> mine;
    std::erase_if(queue_, [&](HostMessage& m) {
      if (m.object != object) return false;
      mine.push_back(std::move(m));
      return true;
    });
    return mine;
  }
  // Takes out the messages for objects `receives` does not name, and the
  // count of those refused since the last call.
  DroppedMessages drop(const std::function<bool(const std::string&)>& receives) {
    DroppedMessages d;
    std::erase_if(queue_, [&](HostMessage& m) {
      if (receives(m.object)) return false;
      d.unreceived.push_back(std::move(m));
      return true;
    });
    d.oversized = std::exchange(oversized_, 0);
    return d;
  }

 private:
  std::vector<HostMessage> queue_;
  std::size_t oversized_ = 0;
};

class Host {
 public:
  virtual ~Host() = default;
  // Calls a method of the current activity by name with text arguments.
  // False when it could not be made (no activity, no such method, an error
  // inside the host); callers that only ask ignore it.
  virtual bool callActivity(const std::string& method, const std::vector<std::string>& args) = 0;
  // Reads a static text field of the activity's class ("" when missing).
  virtual std::string staticField(const std::string& field) = 0;
  // Sends text through the system's share dialog (title, text, subject travel separately).
  virtual void shareText(const std::string& title, const std::string& text, const std::string& subject) = 0;
  // The messages that arrived for `object` since the last call, oldest first.
  // The host may send them at any time; the app takes them between frames.
  virtual std::vector<HostMessage> takeMessages(const std::string& object) = 0;
  // Takes out, and returns, the waiting messages for objects `receives` does
  // not name (the objects that are there and take host messages), and says
  // how many came too large to keep. The engine asks once a frame. A host
  // that keeps no queue has none.
  virtual DroppedMessages dropMessages(const std::function<bool(const std::string&)>& receives) {
    (void)receives;
    return {};
  }
  // Tells the gallery about a new picture file: on Android the activity's
  // "sendBroadcast" of a MEDIA_SCANNER_SCAN_FILE intent for "file://" + path.
  // Hosts without a media scanner record the call and do nothing more.
  virtual void scanMediaFile(const std::string& path) {
    callActivity("sendBroadcast", {"android.intent.action.MEDIA_SCANNER_SCAN_FILE", "file://" + path});
  }
};

}  // namespace wumbly
