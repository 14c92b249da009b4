#pragma once
// The Android host activity as the app sees it. Failures never reach callers.
#include <string>
#include <vector>

namespace wumbly {

class Host {
 public:
  virtual ~Host() = default;
  // Calls a method of the current activity by name with text arguments.
  virtual void callActivity(const std::string& method, const std::vector<std::string>& args) = 0;
  // Reads a static text field of the activity's class ("" when missing).
  virtual std::string staticField(const std::string& field) = 0;
  // Sends text through the system's share dialog (title, text, subject travel separately).
  virtual void shareText(const std::string& title, const std::string& text, const std::string& subject) = 0;
  // Tells the gallery about a new picture file: on Android the activity's
  // "sendBroadcast" of a MEDIA_SCANNER_SCAN_FILE intent for "file://" + path.
  // Hosts without a media scanner record the call and do nothing more.
  virtual void scanMediaFile(const std::string& path) {
    callActivity("sendBroadcast", {"android.intent.action.MEDIA_SCANNER_SCAN_FILE", "file://" + path});
  }
};

}  // namespace wumbly
