#pragma once
// The one advertising manager of the process. Callers never hold it: they go
// through the requests in ad_requests.h, which do nothing while no manager
// exists (a scene opened directly, or a build without advertising).
namespace wumbly {

class AdEmpty {
 public:
  virtual ~AdEmpty() = default;

  // The live manager, or null. Set by the manager itself when it wakes.
  static inline AdEmpty* Instance = nullptr;

  // An interstitial, under the store platform's rules.
  virtual void ADShowChaPing() = 0;
  // A native advertisement; `apply` forces it on every store platform.
  virtual void ADShowNative(bool apply) = 0;
};

}  // namespace wumbly
