/*
 * Turns each advertising operation into a named call on the host's activity through one shared
 * helper, call(). The operations differ only in log line, method name and, for the rewarded video,
 * one argument. No state is kept here: log and host come from the engine passed in, and the host's
 * result goes back unchanged.
 */
#include "ads/advertising_system.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/host.h"

namespace wumbly {

bool AdvertisingSystem::call(Engine& e, const std::string& logLine, const std::string& method,
                             const std::vector<std::string>& args) {
  // Written before the call, so the line is there even when delivery fails.
  if (!logLine.empty()) e.log().write(logLine);
  return e.host().callActivity(method, args);
}

bool AdvertisingSystem::ADShowKaiPing(Engine& e) {
  return call(e, "ADShowKaiPing", "ADShowKaiPing");
}
bool AdvertisingSystem::ADShowBanner(Engine& e) {
  return call(e, "ADShowBanner", "ADShowBanner");
}
bool AdvertisingSystem::ADShowReward(Engine& e, const std::string& award) {
  // An award of "Reward" logs "ADShowReward:Reward" and is sent as the only argument.
  return call(e, "ADShowReward:" + award, "ADShowReward", {award});
}
bool AdvertisingSystem::ADShowNative(Engine& e) {
  return call(e, "ADShowNative", "ADShowNative");
}
bool AdvertisingSystem::ADShowNative_IntervalTime(Engine& e) {
  return call(e, "ADShowNative_IntervalTime", "ADShowNative_IntervalTime");
}
bool AdvertisingSystem::ADShowNative_IntervalNumber(Engine& e) {
  return call(e, "ADShowNative_IntervalNumber", "ADShowNative_IntervalNumber");
}
bool AdvertisingSystem::ADShowChaPing(Engine& e) {
  return call(e, "ADShowChaPing", "ADShowChaPing");
}
bool AdvertisingSystem::ADShowQuit(Engine& e) {
  return call(e, "", "ADShowQuit");
}
bool AdvertisingSystem::ADShowMoreExciting(Engine& e) {
  // The host's method name lacks the ADShow prefix that the log line carries.
  return call(e, "ADShowMoreExciting", "MoreExciting");
}
bool AdvertisingSystem::ADShowMobileType(Engine& e) {
  return call(e, "ADShowMobileType", "ADShowMobileType");
}
bool AdvertisingSystem::YinSiZhengCe(Engine& e) {
  return call(e, "YinSiZhengCe", "YinSiZhengCe");
}
bool AdvertisingSystem::DisableShowBanner(Engine& e) {
  return call(e, "DisableShowBanner", "DisableShowBanner");
}
bool AdvertisingSystem::EnableShowBanner(Engine& e) {
  return call(e, "EnableShowBanner", "EnableShowBanner");
}
bool AdvertisingSystem::CloseNativeAd(Engine& e) {
  // Logged as CloseNativeAd, but the host is asked for DestroyNativeAd.
  return call(e, "CloseNativeAd", "DestroyNativeAd");
}

}  // namespace wumbly
