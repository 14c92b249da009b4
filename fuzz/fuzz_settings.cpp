// Any bytes as a settings file: refused, or read into values that write back
// to a file that reads the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/services/settings_store.h"

using namespace wumbly;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto values = parseSettingsText(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!values) return 0;
  const auto again = parseSettingsText(settingsText(*values));
  if (!again || *again != *values) std::abort();
  return 0;
}
