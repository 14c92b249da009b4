/*
 * Gathers test devices and extras into a request; loading keeps a copy and reports it on the
 * trace, each extra as "key=value".
 */
#include "platform/services/ad_network.h"

#include "platform/core/trace.h"

namespace wumbly {

AdRequestBuilder& AdRequestBuilder::addTestDevice(std::string id) {
  request_.testDevices.push_back(std::move(id));
  return *this;
}

AdRequestBuilder& AdRequestBuilder::addExtra(std::string key, std::string value) {
  request_.extras.emplace_back(std::move(key), std::move(value));
  return *this;
}

void InterstitialAd::loadAd(const AdRequest& request) {
  // Kept before the trace check, so loaded() holds the latest request even without a trace.
  loaded_ = request;
  if (!trace_) return;
  std::vector<std::string> extras;
  for (const auto& [k, v] : request.extras) extras.push_back(k + "=" + v);
  trace_->emit(
      {"interstitial", {{"adUnit", adUnitId_}, {"testDevices", request.testDevices}, {"extras", extras}}});
}

}  // namespace wumbly
