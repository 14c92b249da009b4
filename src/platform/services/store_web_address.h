#pragma once
// A store link where no store app answers it (a browser): "market://" is
// the Android store's own scheme, which only its app opens; the same page
// is on the store's web site under the same app id or search.
#include <string>

namespace wumbly {

// The store's web page for a "market://details?…" or "market://search?…"
// link; any other address is returned as it is.
std::string storeWebAddress(const std::string& address);

}  // namespace wumbly
