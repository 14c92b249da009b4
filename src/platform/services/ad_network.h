#pragma once
// The app's own interstitial, through a small ad-network layer: an
// interstitial for an ad unit, requests built with test devices and extras,
// and a load that returns at once. There is no ad network on a desktop: a
// load is announced on the trace ("interstitial") with everything it carried,
// and the request is kept for whoever wants to look at it.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wumbly {

class Trace;

struct AdRequest {
  std::vector<std::string> testDevices;
  std::vector<std::pair<std::string, std::string>> extras;
};

class AdRequestBuilder {
 public:
  // The network's marker for emulators.
  static constexpr const char* kSimulator = "SIMULATOR";
  AdRequestBuilder& addTestDevice(std::string id);
  AdRequestBuilder& addExtra(std::string key, std::string value);
  AdRequest build() const { return request_; }

 private:
  AdRequest request_;
};

class InterstitialAd {
 public:
  InterstitialAd(std::string adUnitId, const Trace* trace) : adUnitId_(std::move(adUnitId)), trace_(trace) {}
  const std::string& adUnitId() const { return adUnitId_; }
  // Starts loading; nothing waits for the result.
  void loadAd(const AdRequest& request);
  const std::optional<AdRequest>& loaded() const { return loaded_; }

 private:
  std::string adUnitId_;
  const Trace* trace_;
  std::optional<AdRequest> loaded_;
};

}  // namespace wumbly
