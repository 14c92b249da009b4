#include "platform/services/store_web_address.h"

namespace wumbly {

namespace {
constexpr const char* kScheme = "market://";
constexpr const char* kStoreSite = "https://play.google.com/store/";
}  // namespace

std::string storeWebAddress(const std::string& address) {
  const std::string scheme = kScheme;
  if (address.compare(0, scheme.size(), scheme) != 0) return address;
  const std::string rest = address.substr(scheme.size());
  // The query (the app id, the publisher search) travels unchanged.
  if (rest.starts_with("details?")) return std::string(kStoreSite) + "apps/" + rest;
  // The site's search shows every kind of item unless told to list apps.
  if (rest.starts_with("search?")) return std::string(kStoreSite) + rest + "&c=apps";
  return std::string(kStoreSite) + "apps";
}

}  // namespace wumbly
