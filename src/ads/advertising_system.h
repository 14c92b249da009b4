#pragma once
// The host ad bridge: one operation per host method. Each writes its log line
// and calls the method on the current activity; every host error is
// swallowed here, so the app carries on as if the call had been made. The
// result only says whether the call was delivered, for the one caller that
// must not wait for an answer that cannot come (a rewarded video).
#include <string>
#include <vector>

namespace wumbly {

class Engine;

struct AdvertisingSystem {
  static bool ADShowKaiPing(Engine& e);
  static bool ADShowBanner(Engine& e);
  static bool ADShowReward(Engine& e, const std::string& award);
  static bool ADShowNative(Engine& e);
  static bool ADShowNative_IntervalTime(Engine& e);
  static bool ADShowNative_IntervalNumber(Engine& e);
  static bool ADShowChaPing(Engine& e);
  static bool ADShowQuit(Engine& e);  // writes no log line
  static bool ADShowMoreExciting(Engine& e);
  static bool ADShowMobileType(Engine& e);
  static bool YinSiZhengCe(Engine& e);
  // The manager's own switches.
  static bool DisableShowBanner(Engine& e);
  static bool EnableShowBanner(Engine& e);
  static bool CloseNativeAd(Engine& e);

  // Logs `logLine` (unless empty), then calls `method` with `args`.
  static bool call(Engine& e, const std::string& logLine, const std::string& method,
                   const std::vector<std::string>& args = {});
};

}  // namespace wumbly
