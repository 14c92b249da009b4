#pragma once
// The Android host activity as the app sees it. Failures never reach callers:
// a call only says whether it was delivered.
#include <string>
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
};

}  // namespace wumbly
