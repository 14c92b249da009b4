#include "platform/web/persisted_settings_store.h"

#include "platform/web/web_page.h"

namespace wumbly {

PersistedSettingsStore::PersistedSettingsStore(std::filesystem::path file,
                                               std::function<void(const std::string&)> report)
    : file_(std::move(file), std::move(report)) {}

void PersistedSettingsStore::setInt(const std::string& key, std::int32_t value) {
  file_.setInt(key, value);
  // A save that did not reach the file has nothing to write through.
  if (file_.lastWriteSaved()) persistFiles();
  notify(key, value);
}

}  // namespace wumbly
