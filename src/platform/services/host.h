#pragma once
// The Android host activity as the app sees it. Failures never reach callers:
// a call only says whether it was delivered.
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

// Takes out of `queue` the messages for `object`, oldest first, for hosts
// that keep their messages in one queue.
inline std::vector<HostMessage> takeMessagesFor(std::vector<HostMessage>& queue, const std::string& object) {
  std::vector<HostMessage> mine;
  std::erase_if(queue, [&](HostMessage& m) {
    if (m.object != object) return false;
    mine.push_back(std::move(m));
    return true;
  });
  return mine;
}

// Takes out of `queue` the messages for objects `isThere` does not know.
inline std::vector<HostMessage> dropMessagesFor(std::vector<HostMessage>& queue,
                                                const std::function<bool(const std::string&)>& isThere) {
  std::vector<HostMessage> dropped;
  std::erase_if(queue, [&](HostMessage& m) {
    if (isThere(m.object)) return false;
    dropped.push_back(std::move(m));
    return true;
  });
  return dropped;
}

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
  // Takes out, and returns, the waiting messages for objects `isThere` does
  // not know: nobody would ever take them, and they would pile up. The
  // engine asks once a frame. A host that keeps no queue has none.
  virtual std::vector<HostMessage> dropMessages(const std::function<bool(const std::string&)>& isThere) {
    (void)isThere;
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
